#!/bin/sh
# Runs a test on a private virtual X screen of the size given (WIDTHxHEIGHT)
# under a real window manager, openbox, shown through Qt's xcb platform: how
# windows stack, and the frames around them, can only be judged under one.
# The window manager owns the screen before the test starts.
# Usage: con_openbox.sh WIDTHxHEIGHT test [arguments...]
tamano=$1
shift
exec xvfb-run -a -n $((200 + $$ % 700)) -s "-screen 0 ${tamano}x24 -nolisten tcp" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  gestor=$!
  intentos=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    intentos=$((intentos + 1))
    if [ $intentos -gt 100 ] || ! kill -0 $gestor 2>/dev/null; then
      echo "openbox did not take the screen" >&2
      kill $gestor 2>/dev/null
      exit 1
    fi
    sleep 0.1
  done
  env QT_QPA_PLATFORM=xcb "$@"
  resultado=$?
  kill $gestor 2>/dev/null
  wait $gestor 2>/dev/null
  exit $resultado' sh "$@"
