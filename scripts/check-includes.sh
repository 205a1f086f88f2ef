#!/usr/bin/env bash
# Includes run one way:  engine <- rules and foundation's services <- screens and scene components <- app, tools.
# Each library stays inside the one module that wraps it.
set -uo pipefail
cd "$(dirname "$0")/.."
includes=$(grep -rnE '^\s*#\s*include' src tools tests --include='*.h' --include='*.cpp')
status=0

# refuse REASON FILES INCLUDES [EXCEPTIONS]: three regular expressions; the last is matched against the whole line.
refuse() {
    local found
    found=$(grep -E "^($2)[^:]*:[0-9]+:\s*#\s*include\s*($3)" <<<"$includes" | grep -vE "${4:-^$}")
    [ -z "$found" ] || { printf '%s\n%s\n\n' "$1" "$found"; status=1; }
}

# confine LIBRARY HEADERS FOLDER
confine() { refuse "$1 belongs in $3 only:" '' "<($2)" "^($3)"; }

lower='[a-z/]+/rules/|foundation/(base|save|flow|sound|services)/'
refuse "Includes are written from the source root:" '' '"\.\.'
refuse "The engine includes nothing of the game:" 'src/engine/' '"' '"engine/'
refuse "Rules and services include no screen:" "src/($lower)" '"' "\"(engine/|$lower)"
refuse "Rules and services include no widget:" "src/($lower)" '"engine/ui/'
refuse "Only app and tools include app:" 'src/' '"app/' '^src/app/'
refuse "The game includes no tool:" 'src/' '"(bake|dev)/'

confine SDL 'SDL' src/engine/platform/
confine OpenGL 'GLES|GL/|EGL/' src/engine/render/
confine Bullet 'bullet/|bt[A-Z]|Bullet|LinearMath' src/engine/physics/
confine 'Recast and Detour' 'recastnavigation/|Recast|Detour' src/engine/navigation/
confine 'Text shaping' 'ft2build|freetype|hb[-.]|harfbuzz|utf8proc' src/engine/ui/
confine OpenAL 'AL/' src/engine/audio/
confine 'The JSON parser' 'nlohmann/' 'src/engine/data/[A-Za-z]*\.cpp'
confine 'Mbed TLS' 'mbedtls/' src/engine/services/
confine spdlog 'spdlog/' src/engine/core/
exit $status
