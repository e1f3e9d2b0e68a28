#!/bin/sh
# Runs a test on a private virtual X screen, shown through Qt's xcb platform.
# The display number is looked for from a start of its own, so that tests run
# at once do not race for the same one.
exec xvfb-run -a -n $((200 + $$ % 700)) -s "-screen 0 1280x720x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=xcb "$@"
