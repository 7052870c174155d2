#!/usr/bin/env bash
# check-mix.sh SOUNDS RESOURCES: measures every baked sound that the recipes in SOUNDS name, as the game plays it (both
# volumes full), and fails when one is lost under the music, clips, or outlasts its limit.
#  - an effect's loudest 200 ms stands at least 6 dB above the loudest 200 ms of any music;
#  - a voice's loudest 200 ms stands at least 8 dB above it, and the line ends within its limit;
#  - nothing comes within 0.3 dB of full scale, between samples too.
set -euo pipefail

sounds=${1:?recipes folder}
resources=${2:?resources folder}
readonly effect_margin=6 voice_margin=8 headroom=-0.3

# The mean power, in dB, of the loudest 200 ms of the sound, over a window that slides a sample at a time.
loudest_200ms() {
    sox "$1" -t f32 -c 1 -r 44100 - | od -An -v -f -w4 | awk '
        { power[NR % 8820] = $1 * $1; sum += $1 * $1 - old[NR % 8820]; old[NR % 8820] = power[NR % 8820]
          if (sum > most) most = sum }
        END { print (most > 0) ? 10 * log(most / 8820) / log(10) : -200 }'
}

# The peak, in dB, of the sound as a player's converter rebuilds it between samples.
true_peak() {
    sox "$1" -n rate -v 176400 stats 2>&1 | awk '/^Pk lev dB/ {print $4}'
}

kinds=() files=() limits=()
while IFS= read -r line; do
    if [[ $line =~ ^(music|effect|voice)\ \"([^\"]+)\"\ (.*)$ ]] || [[ $line =~ ^(music|effect|voice)\ ([^ ]+)\ (.*)$ ]]; then
        kinds+=("${BASH_REMATCH[1]}")
        files+=("${BASH_REMATCH[2]}")
        limits+=("$(sed -n 's/.*within \([0-9.]*\).*/\1/p' <<<"${BASH_REMATCH[3]}")")
    fi
done < <(cat "$sounds"/*.sounds)
((${#files[@]})) || { echo "no recipes in $sounds"; exit 1; }

measured=$(mktemp -d)
trap 'rm -rf "$measured"' EXIT
for i in "${!files[@]}"; do
    file=$resources/${files[i]}
    [[ -f $file ]] || { echo "missing: ${files[i]}"; exit 1; }
    (($(jobs -r | wc -l) < $(nproc))) || wait -n
    { echo "$(loudest_200ms "$file") $(true_peak "$file") $(soxi -D "$file")" >"$measured/$i"; } &
done
wait
declare -A loudness peak length
for i in "${!files[@]}"; do
    read -r "loudness[$i]" "peak[$i]" "length[$i]" <"$measured/$i"
done

music=-200
for i in "${!files[@]}"; do
    [[ ${kinds[i]} == music ]] && music=$(awk -v a="$music" -v b="${loudness[$i]}" 'BEGIN {print (b > a) ? b : a}')
done
echo "The music's loudest 200 ms: $music dB"

passed=0 failed=0
for i in "${!files[@]}"; do
    kind=${kinds[i]}
    faults=$(awk -v kind="$kind" -v level="${loudness[$i]}" -v music="$music" -v peak="${peak[$i]}" \
        -v seconds="${length[$i]}" -v limit="${limits[i]:-0}" -v effect="$effect_margin" -v voice="$voice_margin" \
        -v headroom="$headroom" 'BEGIN {
            if (kind == "effect" && level < music + effect) printf " only %.1f dB over the music;", level - music
            if (kind == "voice" && level < music + voice) printf " only %.1f dB over the music;", level - music
            if (peak > headroom) printf " peaks at %.2f dB;", peak
            if (kind == "voice" && seconds > limit) printf " lasts %.2f s of %.2f;", seconds, limit
        }')
    printf '%-7s %6.1f dB  peak %6.2f  %5.2f s  %s%s\n' "$kind" "${loudness[$i]}" "${peak[$i]}" "${length[$i]}" \
        "${files[i]}" "${faults:+  FAULT:$faults}"
    if [[ -n $faults ]]; then ((++failed)); else ((++passed)); fi
done
echo "mix: $passed passed, $failed failed"
((failed == 0))
