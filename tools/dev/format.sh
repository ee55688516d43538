need lint
sources | xargs -0 -P "$cores" -n 50 clang-format-19 -i
python3 tools/texts/main.py sort
