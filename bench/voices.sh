#!/usr/bin/env bash
# Measures the princess's voice against the narrator's on every line that the game speaks, each line baked through
# both voices as the baker bakes it: her pitch and her first two formants over the narrator's, and the share of words
# that a speech recogniser gets wrong in each voice. A girl is higher in both pitch and formants, and is understood
# about as well. Needs a release build, and installs the recogniser and Praat when they are missing.
#
# The recogniser's model was trained on adults: it loses words whenever the formants move, as it does for a child. So
# each voice is also heard with the recogniser's frequencies scaled by the voice's measured rise in formants, as a
# recogniser that adapts to its speaker hears her. A third row, the narrator's lines played 12 % faster, has formants
# exactly 12 % higher and is there to show how far the measures are to be trusted.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
install_missing_packages pocketsphinx pocketsphinx-en-us praat
build release coral-bench-voices >/dev/null

readonly voices=(say princess faster)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/coral-bench-voices assets/sounds/voice.sounds "$work"

# The words as the recogniser writes them: lower case, without punctuation.
words() {
    tr 'A-Z' 'a-z' | sed "s/[^a-z' ]/ /g; s/' / /g; s/'$//; s/  */ /g; s/^ //; s/ $//"
}

# hear WAV [WARP]: what the recogniser makes of it, with its frequencies divided by WARP.
hear() {
    pocketsphinx_continuous -infile "$1" -warp_type inverse_linear -warp_params "${2:-1}" 2>/dev/null | tr '\n' ' ' |
        words
}

# in_parallel COMMAND: runs it for each line in the background, a core each.
in_parallel() {
    for text in "$work"/*.txt; do
        "$@" "${text%.txt}" &
        (($(jobs -r | wc -l) < $(nproc))) || wait -n
    done
    wait
}

measure_line() {
    local raw=(-t f32 -r 44100 -c 2) wav=(-r 16000 -c 1 -b 16)
    sox -R "${raw[@]}" "$1-say.raw" "${wav[@]}" "$1-say.wav"
    sox -R "${raw[@]}" "$1-princess.raw" "${wav[@]}" "$1-princess.wav"
    sox -R "${raw[@]}" "$1-say.raw" "${wav[@]}" "$1-faster.wav" speed 1.12
    for voice in "${voices[@]}"; do
        praat --run bench/voices/measure.praat "$1-$voice.wav" 6000 >"$1-$voice.frames"
        hear "$1-$voice.wav" >"$1-$voice.heard"
    done
}
in_parallel measure_line

# The median of a column of the voiced frames of a voice.
median() {
    cat "$work"/*-"$1".frames | cut -d ' ' -f "$2" | sort -n | awk '{ value[NR] = $1 } END { print value[int(NR / 2) + 1] }'
}
declare -A pitch first second warp
for voice in "${voices[@]}"; do
    pitch[$voice]=$(median "$voice" 1)
    first[$voice]=$(median "$voice" 2)
    second[$voice]=$(median "$voice" 3)
    warp[$voice]=$(awk -v f1="${first[$voice]}" -v f2="${second[$voice]}" -v n1="${first[say]}" -v n2="${second[say]}" \
        'BEGIN { printf "%.3f", sqrt(f1 / n1 * f2 / n2) }')
done

hear_adapted() {
    for voice in "${voices[@]}"; do hear "$1-$voice.wav" "${warp[$voice]}" >"$1-$voice.adapted"; done
}
in_parallel hear_adapted

# error_rate VOICE KIND: the share of the words said that the fewest insertions, deletions and changes of words would
# have to mend in what the recogniser heard.
error_rate() {
    for text in "$work"/*.txt; do
        words <"$text"
        cat "${text%.txt}-$1.$2"
        echo
    done | awk 'NR % 2 { said = $0; next }
        {
            n = split(said, s, " "); m = split($0, h, " ")
            for (j = 0; j <= m; ++j) d[0, j] = j
            for (i = 1; i <= n; ++i) {
                d[i, 0] = i
                for (j = 1; j <= m; ++j) {
                    best = d[i - 1, j - 1] + (s[i] != h[j])
                    if (d[i - 1, j] + 1 < best) best = d[i - 1, j] + 1
                    if (d[i, j - 1] + 1 < best) best = d[i, j - 1] + 1
                    d[i, j] = best
                }
            }
            wrong += d[n, m]; total += n
        }
        END { printf "%.1f", 100 * wrong / total }'
}

echo "$(ls "$work"/*.txt | wc -l) lines, $(cat "$work"/*.txt | words | wc -w) words; medians of the voiced frames"
printf '%-24s %14s %14s %14s %9s %9s\n' "" pitch F1 F2 "WER" "adapted"
for voice in "${voices[@]}"; do
    awk -v name="$voice" -v f0="${pitch[$voice]}" -v f1="${first[$voice]}" -v f2="${second[$voice]}" \
        -v n0="${pitch[say]}" -v n1="${first[say]}" -v n2="${second[say]}" -v wer="$(error_rate "$voice" heard)" \
        -v adapted="$(error_rate "$voice" adapted)" 'BEGIN {
            split("narrator,princess,narrator 12 % faster", names, ",")
            label = name == "say" ? names[1] : name == "princess" ? names[2] : names[3]
            printf "%-24s %4.0f Hz %+4.0f ct %4.0f Hz %+4.1f%% %4.0f Hz %+4.1f%% %7.1f %% %7.1f %%\n", label, f0,
                   1200 * log(f0 / n0) / log(2), f1, 100 * (f1 / n1 - 1), f2, 100 * (f2 / n2 - 1), wer, adapted
        }'
done
