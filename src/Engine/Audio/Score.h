#pragma once

#include <map>
#include <string>
#include <vector>

namespace YmoGames::inline Engine {

// One voice of the synthesiser. Times are in seconds.
struct Instrument {
    // The strength of the first harmonic, the second, and so on. The higher ones die away sooner.
    std::vector<float> harmonics{1};
    float damping = 0;

    // A second oscillator at that multiple of the pitch bends the first, which gives bells and mallets their strike.
    float strikeRatio = 1;
    float strike = 0;
    float strikeDecay = 0.1f;

    // The share of noise, which is filtered to a band around the pitch.
    float noise = 0;
    float resonance = 1;

    float attack = 0.004f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.08f;

    // Starts that many semitones off and glides to the note.
    float bend = 0;
    float bendTime = 0.05f;
    float vibrato = 0;

    float gain = 1;
    float pan = 0;
};

struct Note {
    std::string instrument;
    float frequency;
    double start;
    double length;
    float strength;
};

// A sound as its author wrote it down:
//
//     instrument bell strike=1.5 strikeRatio=3.5 decay=0.4
//     set step=0.125 loudness=-20 reverb=0.2
//     bell: C5 E5 G5 - | C4+E4+G4 . . C6?
//
// A track line gives one token for each step: a note or chord, "-" to hold it, "." to rest; "?" plays softly and "|" is
// for the eye. Lines of one instrument follow each other. With loop=1 shorter tracks repeat to the end of the longest.
struct Score {
    // Adds what the text says; throws Error with the label and line of a mistake.
    void Read(std::string_view text, std::string_view label);

    // In seconds, to the end of the last step.
    double Length() const;

    // Every note, with the repeats of a loop written out.
    std::vector<Note> Notes() const;

    std::map<std::string, Instrument, std::less<>> instruments;
    float step = 0.125f;
    // Delays every second step by this share of one.
    float swing = 0;
    // Of the loudest tenth of a second, in decibels below full scale.
    float loudness = -20;
    float reverb = 0;
    float loop = 0;

private:
    struct Chord {
        std::vector<float> frequencies;
        int firstStep;
        int steps;
        float strength;
    };

    struct Track {
        std::vector<Chord> chords;
        int steps = 0;
    };

    void ReadLine(const std::vector<std::string_view>& words);
    static void ReadStep(Track& track, std::string_view token);
    int Steps() const;

    std::map<std::string, Track, std::less<>> _tracks;
};

}
