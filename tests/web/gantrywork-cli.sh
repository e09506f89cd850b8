#!/bin/sh
# The companion under node where the test programs run the built gantrywork-cli.
exec node "$(dirname "$0")/gantrywork-cli.js" "$@"
