/*
 * Converts between bytes and Base64 text through a bit buffer: input enters at the low end, and
 * output is taken from the highest bits still pending.
 */
#include "libs/vrk_extends/Base64.h"

#include <span>

namespace namespaceKW {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr std::size_t kGroupLength = 4;

char digitOf(unsigned bits)
{
    // The remainder by 64 keeps the low six bits, so callers may leave used bits above them.
    return kAlphabet[bits % kAlphabet.size()];
}

} // namespace

bool isBase64Char(unsigned char byte)
{
    return kAlphabet.find(static_cast<char>(byte)) != kAlphabet.npos;
}

std::string base64_encode(const void* bytes, std::size_t length)
{
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), length)) {
        bits = bits << kByteBits | byte;
        for (pending += kByteBits; pending >= kDigitBits; pending -= kDigitBits)
            text += digitOf(bits >> (pending - kDigitBits));
    }
    // Zeros fill up the last digit: the byte 65 gives 16, then its last bits 01 become 010000,
    // again 16, hence "QQ==".
    if (pending > 0)
        text += digitOf(bits << (kDigitBits - pending));
    while (text.size() % kGroupLength != 0)
        text += '=';
    return text;
}

std::string base64_decode(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (const char digit : text) {
        if (!isBase64Char(digit))
            break;
        bits = bits << kDigitBits | static_cast<unsigned>(kAlphabet.find(digit));
        pending += kDigitBits;
        if (pending >= kByteBits) {
            pending -= kByteBits;
            // The cast drops the used bits above the byte. Bits still pending at the end are
            // discarded: "QQ" holds 12, of which 8 make the byte 65.
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

} // namespace namespaceKW
