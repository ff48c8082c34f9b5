#!/usr/bin/env bash
# Finds include cycles between the files of src/: a class's .h and .cpp count as one node, and
# a cycle is a set of nodes that each reach the others through #include "...". Prints every
# cycle with the includes that close it and exits 1 when there is one; 0 and nothing printed
# otherwise. Usage: tools/check-include-cycles.sh [SRC_DIR] (default: src beside this script).
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# One "from to" line per include between two different nodes of src/.
edges() {
    find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort | while read -r file; do
        from=${file%.*}
        dir=$(dirname "$file")
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
            while read -r included; do
                if [ -f "$included" ]; then
                    target=$included
                elif [ -f "$dir/$included" ]; then
                    target=$dir/$included
                else
                    continue # generated or outside src/
                fi
                target=$(realpath -m --relative-to=. "$target")
                to=${target%.*}
                if [ "$to" != "$from" ]; then echo "$from $to"; fi
            done
    done | sort -u
}

# Tarjan's strongly connected components over the include graph; each component of more than
# one node is a cycle.
edges | awk '
function connect(v,    i, w) {
    index_of[v] = next_index; low[v] = next_index; next_index++
    stack[++top] = v; on_stack[v] = 1
    for (i = 1; i <= degree[v]; i++) {
        w = adjacent[v, i]
        if (!(w in index_of)) {
            connect(w)
            if (low[w] < low[v]) low[v] = low[w]
        } else if (on_stack[w] && index_of[w] < low[v]) {
            low[v] = index_of[w]
        }
    }
    if (low[v] == index_of[v]) {
        size = 0
        do {
            w = stack[top--]; on_stack[w] = 0
            member[++size] = w; component[w] = v
        } while (w != v)
        if (size > 1) {
            cycles++
            line = ""
            for (i = size; i >= 1; i--) line = line (line == "" ? "" : ", ") member[i]
            print "Include cycle: " line
            for (i = 1; i <= edge_count; i++)
                if (component[edge_from[i]] == v && component[edge_to[i]] == v)
                    print "  " edge_from[i] " includes " edge_to[i]
        }
    }
}
{
    edge_from[++edge_count] = $1; edge_to[edge_count] = $2
    adjacent[$1, ++degree[$1]] = $2
    node[$1] = 1; node[$2] = 1
}
END {
    next_index = 0; cycles = 0
    for (v in node)
        if (!(v in index_of)) connect(v)
    exit cycles > 0 ? 1 : 0
}'
