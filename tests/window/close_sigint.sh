# SIGINT (Ctrl+C in the terminal) ends the window program at once with status 0, on every kind
# of screen.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/close.bash"
close_every_screen INT
