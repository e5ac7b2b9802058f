/*
 * Turns the text of a score into a timed list of notes. Read passes the lines to ReadLine, which
 * stores settings and instruments or hands the tokens of a track line to ReadStep. Tracks count in
 * whole steps, and only Notes and Length turn these into seconds, so a later "set step" also
 * changes the timing of what was read before it.
 */
#include "Engine/Audio/Score.h"

#include "Engine/Core/Error.h"
#include "Engine/Templates/Element.h"

#include <cmath>
#include <span>

namespace YmoGames::inline Engine {

namespace {

constexpr float SoftStrength = 0.5f;

// Pairs a setting's name with the field it fills, which lets one ApplySetting serve both structs.
// A new float field can be set from a score only once it has a row.
constexpr Named<float Instrument::*> InstrumentSettings[] = {
    {"damping", &Instrument::damping}, {"strikeRatio", &Instrument::strikeRatio},
    {"strike", &Instrument::strike},   {"strikeDecay", &Instrument::strikeDecay},
    {"noise", &Instrument::noise},     {"resonance", &Instrument::resonance},
    {"attack", &Instrument::attack},   {"decay", &Instrument::decay},
    {"sustain", &Instrument::sustain}, {"release", &Instrument::release},
    {"bend", &Instrument::bend},       {"bendTime", &Instrument::bendTime},
    {"vibrato", &Instrument::vibrato}, {"gain", &Instrument::gain},
    {"pan", &Instrument::pan},
};

constexpr Named<float Score::*> ScoreSettings[] = {
    {"step", &Score::step},     {"swing", &Score::swing}, {"loudness", &Score::loudness},
    {"reverb", &Score::reverb}, {"loop", &Score::loop},
};

template<typename Target, size_t Count>
void ApplySetting(std::string_view word, Target& target, const Named<float Target::*> (&settings)[Count])
{
    const auto halves = Split(word, "=");
    for (const auto& [name, member] : settings) {
        if (halves.size() == 2 && halves[0] == name && ParseValue(halves[1], target.*member))
            return;
    }
    // Reached for an unknown name, a word without exactly one value, and a value that does not
    // parse.
    throw Error("\"{}\" is not a setting", word);
}

// Harmonics are a list, so they cannot be a row of the float table. If their value does not parse,
// the word falls through to the table, finds no such row and raises the usual error.
void ApplySetting(std::string_view word, Instrument& instrument)
{
    constexpr std::string_view Harmonics = "harmonics=";
    if (!word.starts_with(Harmonics) || !ParseValue(word.substr(Harmonics.size()), instrument.harmonics))
        ApplySetting(word, instrument, InstrumentSettings);
}

// "A4" is 440 Hz; "#" and "b" after the letter raise and lower it.
float FrequencyOf(std::string_view note)
{
    // A letter's place in this string is its distance from C in semitones: C is 0, E is 4, F is 5,
    // A is 9.
    const size_t letter = std::string_view("C D EF G A B").find(note[0]);
    const std::string_view rest = note.substr(1);
    const int accidental = rest.starts_with('#') - rest.starts_with('b');
    const auto octave = ParseNumber<int>(rest.substr(std::abs(accidental)));
    if (letter == std::string_view::npos || !octave)
        throw Error("\"{}\" is not a note", note);
    // Counts octaves from A4. For C5 the exponent is (0 - 9) / 12 + 1 = 0.25, which gives about
    // 523 Hz.
    return 440 * std::exp2(static_cast<float>(static_cast<int>(letter) + accidental - 9) / 12 + (*octave - 4));
}

}

void Score::Read(std::string_view text, std::string_view label)
{
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, and the minimum keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        try {
            ReadLine(Split(line));
        } catch (const Error& error) {
            throw Error("{}:{}: {}", label, number, error.what());
        }
    }
}

double Score::Length() const
{
    return Steps() * double{step};
}

std::vector<Note> Score::Notes() const
{
    // Only odd steps are delayed. With step 0.125 and swing 0.2, step 1 starts at 0.15 s instead
    // of 0.125 s, and step 2 is back at 0.25 s.
    const auto timeOf = [this](int index) { return (index + (index % 2) * double{swing}) * step; };
    const int total = Steps();

    std::vector<Note> notes;
    for (const auto& [instrument, track] : _tracks) {
        // In a loop of 16 steps, a track of 4 starts at 0, 4, 8 and 12. Without a loop the body
        // runs once. The minimum advance of 1 lets the loop end for a track that has no steps.
        for (int offset = 0; offset < (loop != 0 ? total : 1); offset += std::max(track.steps, 1)) {
            for (const Chord& chord : track.chords) {
                const int first = offset + chord.firstStep;
                // A repeat may be cut short: chords that would start at or after the end are left
                // out, but one that starts before it keeps its full length.
                for (const float frequency : first < total ? std::span(chord.frequencies) : std::span<const float>())
                    notes.push_back({instrument, frequency, timeOf(first), timeOf(first + chord.steps) - timeOf(first),
                                     chord.strength});
            }
        }
    }
    return notes;
}

void Score::ReadLine(const std::vector<std::string_view>& words)
{
    if (words.empty() || words[0].starts_with('#'))
        return;

    const std::string_view keyword = words[0];
    const std::string_view trackName = keyword.substr(0, keyword.size() - 1);
    const auto rest = std::span(words).subspan(1);
    if (keyword == "set") {
        for (const std::string_view word : rest)
            ApplySetting(word, *this, ScoreSettings);
    } else if (keyword == "instrument" && !rest.empty()) {
        // Naming an instrument again changes the existing one, and settings not mentioned keep
        // their values.
        Instrument& instrument = instruments[std::string(rest[0])];
        for (const std::string_view word : rest.subspan(1))
            ApplySetting(word, instrument);
    } else if (keyword.ends_with(':') && instruments.contains(trackName)) {
        for (const std::string_view token : rest)
            ReadStep(_tracks[std::string(trackName)], token);
    } else {
        throw Error("\"{}\" is neither a keyword nor an instrument", keyword);
    }
}

void Score::ReadStep(Track& track, std::string_view token)
{
    if (token == "|")
        return;

    const int index = track.steps++;
    if (token == "-") {
        // Holding works only straight after a chord or another hold. In "C5 . -" the chord ends at
        // step 1 but the hold is step 2, so it is refused.
        if (track.chords.empty() || track.chords.back().firstStep + track.chords.back().steps != index)
            throw Error("there is no note to hold");
        ++track.chords.back().steps;
    } else if (token != ".") {
        Chord& chord = track.chords.emplace_back(Chord{{}, index, 1, token.ends_with('?') ? SoftStrength : 1});
        for (const std::string_view note : Split(token, "+?"))
            chord.frequencies.push_back(FrequencyOf(note));
    }
}

int Score::Steps() const
{
    int longest = 0;
    for (const auto& [instrument, track] : _tracks)
        longest = std::max(longest, track.steps);
    return longest;
}

}
