/*
 * Reads a comma-separated tool table into rows, filling empty or absent cells with defaults. The
 * first line names the columns, so their order is free. Each later line is split, wrapped in a
 * `Cells` object and read by column name; whatever is left unread there counts as an unknown
 * column. One faulty row rejects the whole table, so a caller gets either a complete list with at
 * least one row or nothing.
 */
#include "tools/ToolTable.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <map>
#include <sstream>

using namespace engine;

namespace {

/// The cells of a line, without the blanks that line the columns up.
std::vector<std::string> splitCells(const std::string& line)
{
    constexpr auto kBlanks = " \t\r";
    std::vector<std::string> cells;
    // The added comma keeps an empty last cell, which `getline` would otherwise drop: "a," gives
    // two cells, and an empty line gives one empty cell.
    std::istringstream stream(line + ',');
    for (std::string cell; std::getline(stream, cell, ',');) {
        // For a cell of blanks alone the search gives `npos`, and adding 1 wraps it to 0, so the
        // whole cell is erased.
        cell.erase(cell.find_last_not_of(kBlanks) + 1);
        cells.push_back(cell.erase(0, cell.find_first_not_of(kBlanks)));
    }
    return cells;
}

/// Hands out the cells of one row by column name, and remembers what was wrong with them.
class Cells {
public:
    Cells(const std::vector<std::string>& columns, const std::vector<std::string>& values)
    {
        if (values.size() != columns.size())
            problem_ = format("%zu cells for %zu columns", values.size(), columns.size());
        for (std::size_t i = 0; i < std::min(columns.size(), values.size()); ++i)
            unread_[columns[i]] = values[i];
    }

    std::string text(const std::string& column, const std::string& fallback = {})
    {
        // Taking the cell out marks it as read, so a column can be asked for once; a second
        // request would get the fallback.
        const auto cell = unread_.extract(column);
        return cell && !cell.mapped().empty() ? cell.mapped() : fallback;
    }

    int number(const std::string& column, int fallback) { return leadingInt(text(column, std::to_string(fallback))); }

    Vec2 point(const std::string& column, Vec2 fallback)
    {
        std::istringstream cell(text(column));
        // An empty cell leaves the fallback as it is. "0.5 1" replaces both parts, while "0.5"
        // alone records a problem.
        if (!cell.view().empty() && !(cell >> fallback.x >> fallback.y))
            problem_ = column + " needs two numbers";
        return fallback;
    }

    /// Empty when all cells were read and sound.
    std::string problem() const
    {
        // A recorded problem goes before an unknown column, of which the first by name is
        // reported.
        return problem_.empty() && !unread_.empty() ? "unknown column " + unread_.begin()->first : problem_;
    }

private:
    std::map<std::string, std::string> unread_;
    std::string problem_;
};

ToolRow readRow(Cells& cells)
{
    ToolRow row;
    row.name = cells.text("toolName");
    row.defaultImage = cells.text("defaultImg");
    // The images fall back in a chain, so a row with just `defaultImg` uses that picture for all
    // three. The order of these lines matters, as it does for `actionPoint`, which falls back to
    // `responsePoint`.
    row.selectImage = cells.text("selectImg", row.defaultImage);
    row.useImage = cells.text("useImg", row.selectImage);
    row.anchor = cells.point("anchorPoint", anchor::kCenter);
    row.dragPoint = cells.point("dragPoint", anchor::kCenter);
    row.responsePoint = cells.point("responsePoint", anchor::kTop);
    row.actionPoint = cells.point("actionPoint", row.responsePoint);
    row.offset = cells.point("offset", {});
    row.bean = {cells.text("boneName"), cells.number("boneCount", 0), cells.text("particle")};
    // `usingEffect` has no default here, because the tool plays the before-use effect when it is
    // empty.
    row.effects = {cells.text("defaultEffect", "shadow"), cells.text("beforeEffect", "pop"), cells.text("usingEffect"),
                   cells.text("afterEffect", "pop"), cells.text("clickEffect", "wiggle")};
    row.logic = cells.text("logic");
    row.page = cells.number("page", 1);
    row.isTool = cells.number("isTool", 1) != 0;
    return row;
}

} // namespace

std::optional<std::vector<ToolRow>> readToolTable(const std::string& file)
{
    const auto text = files::read(file);
    if (!text)
        return std::nullopt;

    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);
    const auto columns = splitCells(line);

    std::vector<ToolRow> rows;
    while (std::getline(lines, line)) {
        const auto values = splitCells(line);
        // A blank line is skipped and does not count in the row numbers of the log.
        if (values == std::vector<std::string>{""})
            continue;
        Cells cells(columns, values);
        rows.push_back(readRow(cells));
        // Asked after `readRow`, since before that every column would still count as unknown. The
        // row is already in the list, so the first one is logged as row 1.
        if (const std::string problem = cells.problem(); !problem.empty()) {
            logError("%s: row %zu: %s", file.c_str(), rows.size(), problem.c_str());
            return std::nullopt;
        }
    }
    // An empty file ends here too: its missing header line reads as one unnamed column, and no
    // rows follow.
    if (rows.empty()) {
        logError("%s: has no tools", file.c_str());
        return std::nullopt;
    }
    return rows;
}
