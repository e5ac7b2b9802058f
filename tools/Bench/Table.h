#pragma once

#include <optional>
#include <string>
#include <vector>

namespace YmoGames::Mivora::Bench {

// The figures of a run beside the limits that they must keep, printed as one table.
class Table {
public:
    struct Row {
        std::string what;
        std::string unit;
        double limit;
        // Nothing when it could not be measured here; the note says why.
        std::optional<double> measured;
        std::string note;
    };

    void Add(Row row) { _rows.push_back(std::move(row)); }
    void Print() const;
    bool AllMet() const;

private:
    static bool IsMet(const Row& row) { return row.measured && *row.measured <= row.limit; }

    std::vector<Row> _rows;
};

// The load average of the machine over the last minute, five and fifteen minutes, as /proc/loadavg gives it.
std::string LoadAverage();

}
