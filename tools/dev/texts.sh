python3 tools/texts/main.py "$@"
