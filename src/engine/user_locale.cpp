/*
 * Looks up the decimal separator of the user's numeric locale, with "." if that locale cannot be
 * loaded.
 */
#include "engine/user_locale.h"

#include <langinfo.h>

#include <clocale>

namespace kelvado {

std::string UserDecimalSeparator() {
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return ".";
  // Copied before the locale that owns the text is freed.
  std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return separator;
}

}  // namespace kelvado
