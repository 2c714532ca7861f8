#!/bin/sh
# user_locale.sh REPLAY SCENES: a German user reads a comma in the loading text and nowhere else.
set -eu
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"

printf 'watch Loading_Text\ntap Belt_Key\nwait 2\n' |
  LOCPATH=$locales LC_ALL=de_DE.UTF-8 "$1" --scenes "$2" --scene "Main Menu" >"$locales/trace"
grep -F '"scale":[1.0,1.0,1.0],"text":"33,33%"' "$locales/trace"
grep 'scene Belt' "$locales/trace"
