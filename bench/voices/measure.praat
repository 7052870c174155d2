# Prints the pitch and the first two formants, in hertz, of each voiced frame of a sound: a line a frame.
form Measure a voice
    sentence file
    positive ceiling 5500
endform

sound = Read from file: file$
pitch = To Pitch: 0, 75, 600
selectObject: sound
formant = To Formant (burg): 0, 5, ceiling, 0.025, 50
frames = Get number of frames
for frame to frames
    selectObject: formant
    time = Get time from frame number: frame
    f1 = Get value at time: 1, time, "hertz", "linear"
    f2 = Get value at time: 2, time, "hertz", "linear"
    selectObject: pitch
    f0 = Get value at time: time, "Hertz", "linear"
    if f0 <> undefined and f1 <> undefined and f2 <> undefined
        appendInfoLine: fixed$(f0, 1), " ", fixed$(f1, 1), " ", fixed$(f2, 1)
    endif
endfor
