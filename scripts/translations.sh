#!/usr/bin/env bash
# Keeps the translations in translations/ up to date with the sources and
# says what is left to translate.
#
#   scripts/translations.sh           runs lupdate over the sources into every
#                                     kelvara_<language>.ts (new texts come in
#                                     unfinished, vanished ones go), then lists
#                                     the unfinished texts of each language
#   scripts/translations.sh --check   the same on copies, leaving the tree as it
#                                     is; fails when a text of the sources has no
#                                     finished translation in a shipped language,
#                                     or a translation drops or adds a placeholder
#                                     (%1, %n, %L1); the build's test runs it
#
# Locations are left out of the .ts files, so that a moved line changes none.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[[ -x $LUPDATE ]] || { echo "lupdate is missing: scripts/setup.sh installs qt6-l10n-tools" >&2; exit 1; }

check=false
[[ ${1:-} == --check ]] && check=true
folder=translations
if $check; then
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  cp translations/*.ts "$folder/"
fi
"$LUPDATE" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=KELVARA_TEXT -no-obsolete -extensions cpp,hpp app main.cpp -ts "$folder"/*.ts
python3 scripts/check_translations.py $($check && echo --strict) "$folder"/*.ts
