#!/bin/bash
# SIGINT (Ctrl+C in the terminal) ends the window program at once with status 0, on every kind
# of screen.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"
# shellcheck source=close.bash
source "$(dirname "$0")/close.bash"
close_every_screen INT
