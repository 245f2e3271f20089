# Every script's --help: the comment block at its top (after the #! line),
# which is where each script says what it does and how it is called. Sourced.
print_usage() { awk 'NR == 1 { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$0"; }
