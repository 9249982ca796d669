#!/usr/bin/env bash
# Formats the project's C++ with the checked-in .clang-format.
#   scripts/format.sh                   rewrites every C++ file of src/ tests/ bench/ scripts/
#   scripts/format.sh --check [dir...]  changes nothing; lists each file that differs and fails
#                                       if there is one (the `format` test); by default over
#                                       the same folders, else over the folders given
# Another clang-format release formats some constructs differently, so the version is
# pinned: set CLANG_FORMAT to use another binary of that release.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
version=14

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi

tool=${CLANG_FORMAT:-}
if [[ -z $tool ]]; then
    for candidate in clang-format-$version clang-format; do
        if command -v "$candidate" >/dev/null; then
            tool=$candidate
            break
        fi
    done
fi
if [[ -z $tool ]] || ! "$tool" --version | grep -q "version $version\."; then
    echo "format.sh: needs clang-format $version (apt install clang-format-$version)" >&2
    exit 2
fi

files=()
if (($# > 0)); then
    for dir in "$@"; do
        while IFS= read -r -d '' file; do files+=("$file"); done < <(
            find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 | sort -z)
    done
else
    # The format test's planted files stay malformed on purpose.
    while IFS= read -r -d '' file; do files+=("$file"); done < <(
        cd "$root" && find src tests bench scripts -path tests/format/planted -prune -o -type f \
            \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 | sort -z)
    cd "$root"
fi
if ((${#files[@]} == 0)); then
    echo "format.sh: no C++ files found" >&2
    exit 2
fi

if ! $check; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$tool" -i --style=file
    exit 0
fi

# A broken .clang-format would otherwise show as every file differing.
"$tool" --style=file --dump-config "${files[0]}" >/dev/null
# One line per file that differs, then the count. Each file is checked on its own, so the
# parallel checks' lines never interleave.
differing=$(printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" sh -c '
    tool=$1; shift
    for file; do "$tool" --dry-run -Werror --style=file "$file" 2>/dev/null || echo "$file"; done' sh "$tool" | sort)
if [[ -n $differing ]]; then
    sed 's/^/differs from .clang-format: /' <<<"$differing"
    echo "$(wc -l <<<"$differing") of ${#files[@]} files differ; scripts/format.sh rewrites them"
    exit 1
fi
echo "${#files[@]} files keep the format"
