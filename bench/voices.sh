#!/usr/bin/env bash
# Measures the princess's voice against the narrator's on every line that the game speaks, each line baked through
# both voices as the baker bakes it: her pitch and her first two formants over the narrator's, and the share of words
# that a speech recogniser gets wrong in each voice. A girl is higher in both pitch and formants, and is understood
# about as well. Needs a release build, and installs the recogniser and Praat when they are missing.
#
# The recogniser's model was trained on adults: it loses words whenever the formants move, as it does for a child. So
# each voice is also heard as a recogniser that adapts to its speaker hears it, with its filterbank stretched by the
# warp, of a few, under which it finds its own best guesses likeliest over all the voice's lines; the words said play
# no part in that choice. A third row, the narrator's lines played 12 % faster, has formants exactly 12 % higher and is
# there to show how far the measures are to be trusted.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
install_missing_packages pocketsphinx pocketsphinx-en-us praat
build release coral-bench-voices >/dev/null

readonly voices=(say princess faster)
readonly warps=(1.00 1.05 1.10 1.15 1.20 1.25 1.30 1.35 1.40 1.45 1.50)
# The recogniser hears at this rate, so that a filterbank stretched by a warp still ends below the Nyquist frequency.
readonly rate=22050
readonly model=/usr/share/pocketsphinx/model/en-us/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/coral-bench-voices assets/sounds/voice.sounds "$work"

# The words as the recogniser writes them: lower case, without punctuation.
words() {
    tr 'A-Z' 'a-z' | sed "s/[^a-z' ]/ /g; s/' / /g; s/'$//; s/  */ /g; s/^ //; s/ $//"
}

# in_parallel COMMAND [ARGUMENT...]: runs it with the arguments and each line in the background, a core each.
in_parallel() {
    for text in "$work"/*.txt; do
        "$@" "${text%.txt}" &
        (($(jobs -r | wc -l) < $(nproc))) || wait -n
    done
    wait
}

measure_line() {
    local raw=(-t f32 -r 44100 -c 2) wav=(-r "$rate" -c 1 -b 16)
    sox -R "${raw[@]}" "$1-say.raw" "${wav[@]}" "$1-say.wav"
    sox -R "${raw[@]}" "$1-princess.raw" "${wav[@]}" "$1-princess.wav"
    sox -R "${raw[@]}" "$1-say.raw" "${wav[@]}" "$1-faster.wav" speed 1.12
    for voice in "${voices[@]}"; do
        praat --run bench/voices/measure.praat "$1-$voice.wav" 6000 >"$1-$voice.frames"
    done
}
in_parallel measure_line

# model_for WARP: a folder of the recogniser's model whose filterbank's edges move with the warp. The model's own
# feature parameters win over the command line's, and a warp between unmoved edges only respaces the filters.
model_for() {
    local folder="$work/model-$1"
    mkdir "$folder"
    ln -s "$model"/* "$folder"
    rm "$folder/feat.params"
    awk -v warp="$1" '$1 == "-lowerf" || $1 == "-upperf" { $2 *= warp } { print }' "$model/feat.params" \
        >"$folder/feat.params"
}

# hear VOICE WARP LINE: what the recogniser makes of the line with its frequencies divided by the warp, as
# LINE-VOICE.WARP, and the log-likelihood of that guess, as LINE-VOICE.WARP.score.
hear() {
    local heard="$3-$1.$2"
    pocketsphinx_continuous -infile "$3-$1.wav" -hmm "$work/model-$2" -samprate "$rate" -nfft 1024 \
        -warp_type inverse_linear -warp_params "$2" 2>"$heard.log" | tr '\n' ' ' | words >"$heard"
    awk '/Bestpath score/ { sum += $NF } END { print sum + 0 }' "$heard.log" >"$heard.score"
}

# The warp under which a voice's guesses are likeliest.
likeliest_warp() {
    for warp in "${warps[@]}"; do
        echo "$warp $(cat "$work"/*-"$1.$warp.score" | awk '{ sum += $1 } END { print sum }')"
    done | sort -k 2 -g | tail -n 1 | cut -d ' ' -f 1
}

# The median of a column of the voiced frames of a voice.
median() {
    cat "$work"/*-"$1".frames | cut -d ' ' -f "$2" | sort -n | awk '{ value[NR] = $1 } END { print value[int(NR / 2) + 1] }'
}

declare -A pitch first second warp
for voice in "${voices[@]}"; do
    pitch[$voice]=$(median "$voice" 1)
    first[$voice]=$(median "$voice" 2)
    second[$voice]=$(median "$voice" 3)
done
for each in "${warps[@]}"; do
    model_for "$each"
    for voice in "${voices[@]}"; do in_parallel hear "$voice" "$each"; done
done
for voice in "${voices[@]}"; do warp[$voice]=$(likeliest_warp "$voice"); done

# error_rate VOICE WARP: the share of the words said that the fewest insertions, deletions and changes of words would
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
printf '%-24s %14s %14s %14s %9s %9s %5s\n' "" pitch F1 F2 WER adapted warp
for voice in "${voices[@]}"; do
    awk -v name="$voice" -v f0="${pitch[$voice]}" -v f1="${first[$voice]}" -v f2="${second[$voice]}" \
        -v n0="${pitch[say]}" -v n1="${first[say]}" -v n2="${second[say]}" -v wer="$(error_rate "$voice" 1.00)" \
        -v adapted="$(error_rate "$voice" "${warp[$voice]}")" -v warp="${warp[$voice]}" 'BEGIN {
            split("narrator,princess,narrator 12 % faster", names, ",")
            label = name == "say" ? names[1] : name == "princess" ? names[2] : names[3]
            printf "%-24s %4.0f Hz %+4.0f ct %4.0f Hz %+4.1f%% %4.0f Hz %+4.1f%% %7.1f %% %7.1f %% %5s\n", label, f0,
                   1200 * log(f0 / n0) / log(2), f1, 100 * (f1 / n1 - 1), f2, 100 * (f2 / n2 - 1), wer, adapted, warp
        }'
done
