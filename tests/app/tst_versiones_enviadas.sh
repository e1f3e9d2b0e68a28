#!/usr/bin/env bash
# tst_versiones_enviadas.sh <source root>
# The committed list of shipped versions (scripts/shipped-versions.sha256)
# holds every version of every file in data/ that git's history knows, so that
# lay-data brings each of them up to date in a station's program folder.
# Skipped (exit 77) where git or the whole history is not at hand.
set -euo pipefail

raiz=$1
lista="$raiz/scripts/shipped-versions.sha256"
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

set +e
"$raiz/scripts/shipped-versions" >"$temporal/historia" 2>"$temporal/motivo"
estado=$?
set -e
if [ "$estado" -eq 3 ]; then
  echo "SKIP: $(cat "$temporal/motivo")"
  exit 77
fi
if [ "$estado" -ne 0 ]; then
  cat "$temporal/motivo"
  echo "0 passed, 1 failed"
  exit 1
fi

fallidas=0
mal_formadas=$(grep -cvE '^[0-9a-f]{64}  .+$' "$lista" || true)
if [ "$mal_formadas" -ne 0 ]; then
  echo "FAIL: $mal_formadas lines of $lista are not a sha256, two blanks and a path"
  fallidas=$((fallidas + 1))
fi
faltan=$(LC_ALL=C comm -23 <(LC_ALL=C sort -u "$temporal/historia") <(LC_ALL=C sort -u "$lista"))
if [ -n "$faltan" ]; then
  echo "FAIL: versions of data/ in git's history missing from $lista (run scripts/shipped-versions > scripts/shipped-versions.sha256):"
  echo "$faltan"
  fallidas=$((fallidas + 1))
fi
echo "$(wc -l <"$temporal/historia") versions of $(cut -c67- "$temporal/historia" | sort -u | wc -l) shipped files in git's history"
echo "$((2 - fallidas)) passed, $fallidas failed"
[ "$fallidas" -eq 0 ]
