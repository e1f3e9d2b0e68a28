#!/usr/bin/env bash
# tst_datos_programa.sh <lay-data script>
# Lays a small shipped data tree into a program folder, changes both sides
# the way an operator and a new release do, lays again and checks what the
# folder holds.
set -euo pipefail

colocar=$1
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
origen="$temporal/data"
programa="$temporal/programa"

escribir() { mkdir -p "$(dirname "$1")" && printf '%s\n' "$2" >"$1"; }

aprobadas=0
fallidas=0
resultado() {
  if [ "$2" = si ]; then
    aprobadas=$((aprobadas + 1))
  else
    fallidas=$((fallidas + 1))
    echo "FAIL: $1"
  fi
}
# comprobar <what> <file> <expected content>
comprobar() {
  if [ -f "$2" ] && [ "$(cat "$2")" = "$3" ]; then resultado "$1" si; else resultado "$1" no; fi
}

# ---- a folder laid, changed by the operator, laid twice with a new release ----
escribir "$origen/Languages/mensajes.csv" "texto;enviado"
escribir "$origen/Imagenes/logo.png" "logo 1"
escribir "$origen/Reportes/lista de atletas.rpt" "informe 1"
escribir "$origen/Sonidos/gong.wav" "gong"
escribir "$origen/Sonidos/abrir.sh" "ejecutable"
chmod 755 "$origen/Sonidos/abrir.sh"
"$colocar" "$origen" "$programa" >/dev/null

escribir "$programa/Languages/mensajes.csv" "texto;del operador"
rm "$programa/Sonidos/gong.wav"
escribir "$programa/Propio/notas.txt" "mis notas"

escribir "$origen/Languages/mensajes.csv" "texto;enviado 2"
escribir "$origen/Imagenes/logo.png" "logo 2"
escribir "$origen/Reportes/lista de atletas.rpt" "informe 2"
escribir "$origen/Logos/nuevo.png" "nuevo"
salida=$("$colocar" "$origen" "$programa")
salida+=$'\n'$("$colocar" "$origen" "$programa")

# what | file in the program folder | what it must hold
casos=(
  "a file changed here is kept across two lays|Languages/mensajes.csv|texto;del operador"
  "a shipped file never changed here is brought up to date|Imagenes/logo.png|logo 2"
  "a new shipped file is added|Logos/nuevo.png|nuevo"
  "a shipped file the operator deleted is laid again|Sonidos/gong.wav|gong"
  "a file with a space in its name is brought up to date|Reportes/lista de atletas.rpt|informe 2"
  "the operator's own file is untouched|Propio/notas.txt|mis notas"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r que archivo contenido <<<"$caso"
  comprobar "$que" "$programa/$archivo" "$contenido"
done

veces=$(grep -cx 'kept (changed here): Languages/mensajes.csv' <<<"$salida" || true)
if [ "$veces" -eq 2 ] && [ "$(wc -l <<<"$salida")" -eq 2 ]; then
  resultado "each lay names the kept file, and only it" si
else
  resultado "each lay names the kept file, and only it" no
fi
if [ -x "$programa/Sonidos/abrir.sh" ]; then
  resultado "a laid file keeps its mode" si
else
  resultado "a laid file keeps its mode" no
fi

# ---- a folder laid before any record was kept ----
antiguo="$temporal/antiguo"
mkdir -p "$antiguo"
cp -r "$origen"/. "$antiguo"/
escribir "$antiguo/Imagenes/logo.png" "logo del operador"
"$colocar" "$origen" "$antiguo" >/dev/null
escribir "$origen/Imagenes/logo.png" "logo 3"
escribir "$origen/Logos/nuevo.png" "nuevo 2"
"$colocar" "$origen" "$antiguo" >/dev/null
comprobar "a file there before any record and differing from the shipped one is kept" \
  "$antiguo/Imagenes/logo.png" "logo del operador"
comprobar "a file there before any record and equal to the shipped one is then updated" \
  "$antiguo/Logos/nuevo.png" "nuevo 2"

# ---- the operator puts back the copy last laid ----
escribir "$programa/Languages/mensajes.csv" "texto;enviado"
"$colocar" "$origen" "$programa" >/dev/null
comprobar "a file put back as last laid is brought up to date again" \
  "$programa/Languages/mensajes.csv" "texto;enviado 2"

echo "$aprobadas passed, $fallidas failed"
[ "$fallidas" -eq 0 ]
