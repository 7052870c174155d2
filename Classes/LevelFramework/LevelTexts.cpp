/*
 * A constant table of what the guide says, looked up by a level index from 0.
 */
#include "LevelFramework/LevelTexts.h"

#include <array>

const LevelTexts& levelTexts(int levelIndex)
{
    // Static, so the reference handed out stays valid for the whole run. Its size is kLevelCount:
    // an entry too many does not compile, one too few leaves null texts at the end.
    static constexpr std::array<LevelTexts, kLevelCount> kTexts{{
        {"Mermaid princess need your help, use your magic doctor!", "Amazing job, doctor! She can walk as a human now.",
         4.5f},
        {"Make a plastic surgery and remove her squamae.",
         "Good job doctor! She looks so pretty. But she needs further tests.", 4.5f},
        {"In case she can live on land, she needs a blood test.",
         "Nice done, doctor! But her blood may caused her apnea on land. She needs an injection.", 6.5f},
        {"Give her an injection,make sure she can survive on land, doctor.",
         "Good job doctor! She is in good health now! There are few steps to get ready.", 5.5f},
        {"A gorgeous look can help her win the princess’ love. Let’s do it!", "Wow! She is so pretty.", 2.5f},
        {"One last thing, she needs a fabulous dress.", "Well done! She is ready to see her prince now!", 3.5f},
    }};
    // at() throws for 6 and above, and for a negative index too, which turns into a huge unsigned
    // one.
    return kTexts.at(levelIndex);
}
