#!/usr/bin/env bash
# tst_datos_programa.sh <lay-data script>
# Lays a small shipped data tree into a program folder, changes both sides
# the way an operator and a new release do, lays again and checks what the
# folder holds; then folders laid by a version before the record, places
# lay-data cannot lay, and a lay interrupted.
set -euo pipefail
umask 022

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
# verdad <what> <command...>: passes when the command succeeds.
verdad() {
  local que=$1
  shift
  if "$@"; then resultado "$que" si; else resultado "$que" no; fi
}
# The temporary files of a lay left in a folder.
temporales() { find "$1" -name '.zeplar-copia.*' -o -name '.zeplar-datos.*'; }
suma() { sha256sum <"$1" | cut -c1-64; }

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

# ---- folders laid before any record, with the list of shipped versions ----
# What an earlier release shipped: a file equal to one of them at its path is
# not the operator's, whatever the record says.
versiones="$temporal/versiones.sha256"
v1_mensajes=$(printf '%s\n' "texto;enviado" | sha256sum | cut -c1-64)
v1_logo=$(printf '%s\n' "logo 1" | sha256sum | cut -c1-64)
printf '%s  %s\n' "$v1_logo" "Imagenes/logo.png" "$v1_mensajes" "Languages/mensajes.csv" >"$versiones"
previo="$temporal/previo"
escribir "$previo/Languages/mensajes.csv" "texto;enviado"
escribir "$previo/Imagenes/logo.png" "logo 1"
escribir "$previo/Reportes/lista de atletas.rpt" "logo 1"
escribir "$previo/Sonidos/gong.wav" "gong del operador"
escribir "$previo/Propio/notas.txt" "mis notas"
salida=$("$colocar" "$origen" "$previo" "$versiones")
casos=(
  "a file equal to an earlier shipped version is brought up to date|Languages/mensajes.csv|texto;enviado 2"
  "a picture equal to an earlier shipped version is brought up to date|Imagenes/logo.png|logo 3"
  "a file equal to an earlier version of another path is kept|Reportes/lista de atletas.rpt|logo 1"
  "a file equal to no shipped version is kept|Sonidos/gong.wav|gong del operador"
  "the operator's own file is untouched by an upgrade|Propio/notas.txt|mis notas"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r que archivo contenido <<<"$caso"
  comprobar "$que" "$previo/$archivo" "$contenido"
done
verdad "an upgrade names the two kept files, and only them" \
  test "$salida" = $'kept (changed here): Reportes/lista de atletas.rpt\nkept (changed here): Sonidos/gong.wav'
verdad "an upgrade records what it brought up to date" \
  grep -qx "$(suma "$origen/Languages/mensajes.csv")  Languages/mensajes.csv" "$previo/.zeplar-datos"

# A folder with its record, where the operator put back an older version than
# the one last laid.
escribir "$programa/Imagenes/logo.png" "logo 1"
"$colocar" "$origen" "$programa" "$versiones" >/dev/null
comprobar "an earlier shipped version put back is brought up to date" "$programa/Imagenes/logo.png" "logo 3"

# ---- places lay-data cannot lay ----
trabas="$temporal/trabas"
mkdir -p "$trabas"
escribir "$trabas/Imagenes" "un archivo del operador"
escribir "$trabas/Sonidos/gong.wav/dentro.txt" "una carpeta del operador"
ln -s "$temporal/nada" "$trabas/Logos"
set +e
salida=$("$colocar" "$origen" "$trabas" 2>"$temporal/errores")
estado=$?
set -e
errores=$(cat "$temporal/errores")
verdad "places it cannot lay leave lay-data's exit status 0" test "$estado" -eq 0
verdad "each place it cannot lay is named on stderr, and only they" test "$errores" = \
"not laid (a file stands where its folder Imagenes goes): Imagenes/logo.png
not laid (a broken link stands where its folder Logos goes): Logos/nuevo.png
not laid (a folder stands in its place): Sonidos/gong.wav"
verdad "nothing is named kept when nothing was changed" test -z "$salida"
comprobar "a file where a folder goes is untouched" "$trabas/Imagenes" "un archivo del operador"
comprobar "a folder where a file goes is untouched" "$trabas/Sonidos/gong.wav/dentro.txt" "una carpeta del operador"
comprobar "the other files are laid all the same" "$trabas/Languages/mensajes.csv" "texto;enviado 2"
comprobar "the other files of a folder half blocked are laid" "$trabas/Sonidos/abrir.sh" "ejecutable"
verdad "a place it cannot lay gets no record" \
  test "$(cut -c67- "$trabas/.zeplar-datos" | tr '\n' '|')" = "Languages/mensajes.csv|Reportes/lista de atletas.rpt|Sonidos/abrir.sh|"
rm -rf "$trabas/Imagenes" "$trabas/Sonidos/gong.wav" "$trabas/Logos"
"$colocar" "$origen" "$trabas" >/dev/null 2>"$temporal/errores"
comprobar "once the way is clear the file is laid" "$trabas/Imagenes/logo.png" "logo 3"
verdad "once the way is clear nothing is named" test ! -s "$temporal/errores"

# A file it cannot read: another user's, private. Run as nobody where the
# test runs as root (root reads everything).
ilegible="$temporal/ilegible"
"$colocar" "$origen" "$ilegible" >/dev/null
escribir "$ilegible/Imagenes/logo.png" "logo privado"
escribir "$origen/Imagenes/logo.png" "logo 4"
escribir "$origen/Languages/mensajes.csv" "texto;enviado 3"
como=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$temporal"
  chown -R 65534:65534 "$ilegible"
  chown 0:0 "$ilegible/Imagenes/logo.png"
  chmod 600 "$ilegible/Imagenes/logo.png"
  cp "$colocar" "$temporal/lay-data"
  colocar_como="$temporal/lay-data"
  como=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 000 "$ilegible/Imagenes/logo.png"
  colocar_como=$colocar
fi
set +e
${como[@]+"${como[@]}"} bash "$colocar_como" "$origen" "$ilegible" >/dev/null 2>"$temporal/errores"
estado=$?
set -e
chmod 644 "$ilegible/Imagenes/logo.png"
verdad "a file it cannot read leaves lay-data's exit status 0" test "$estado" -eq 0
verdad "a file it cannot read is named on stderr" \
  test "$(cat "$temporal/errores")" = "not laid (it cannot be read here): Imagenes/logo.png"
comprobar "a file it cannot read is untouched" "$ilegible/Imagenes/logo.png" "logo privado"
comprobar "the files it can read are brought up to date" "$ilegible/Languages/mensajes.csv" "texto;enviado 3"

# ---- a lay interrupted ----
# A cp that stops once it has written its copy, and lay-data in a process
# group of its own (job control), stopped as a terminal's Ctrl-C or the end of
# a session stops it.
lento="$temporal/lento"
mkdir -p "$lento"
printf '%s\n' '#!/usr/bin/env bash' 'command -p cp "$@" && : >"$MARCA" && exec sleep 30' >"$lento/cp"
chmod 755 "$lento/cp"
for senal in INT TERM; do
  cortado="$temporal/cortado-$senal"
  "$colocar" "$origen" "$cortado" >/dev/null
  cp "$cortado/.zeplar-datos" "$temporal/registro-previo"
  escribir "$origen/Languages/mensajes.csv" "texto;enviado $senal"
  rm -f "$temporal/marca"
  set -m
  MARCA="$temporal/marca" PATH="$lento:$PATH" "$colocar" "$origen" "$cortado" >/dev/null &
  pid=$!
  set +m
  for _ in $(seq 1 200); do [ -e "$temporal/marca" ] && break; sleep 0.05; done
  a_medias=$(temporales "$cortado")
  kill -s "$senal" -- "-$pid"
  set +e
  wait "$pid" 2>/dev/null
  estado=$?
  set -e
  verdad "SIGINT/SIGTERM ($senal) came while a copy was under way" test -n "$a_medias"
  verdad "a lay stopped by $senal ends with a failure status" test "$estado" -ne 0
  verdad "a lay stopped by $senal leaves no temporary file" test -z "$(temporales "$cortado")"
  verdad "a lay stopped by $senal leaves the record as it was" cmp -s "$temporal/registro-previo" "$cortado/.zeplar-datos"
  "$colocar" "$origen" "$cortado" >/dev/null
  comprobar "the next lay after $senal completes" "$cortado/Languages/mensajes.csv" "texto;enviado $senal"
done

echo "$aprobadas passed, $fallidas failed"
[ "$fallidas" -eq 0 ]
