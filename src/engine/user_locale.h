#pragma once

#include <string>

namespace kelvado {

/// Read from the environment without adopting the locale, so files and traces keep their ".".
std::string UserDecimalSeparator();

}  // namespace kelvado
