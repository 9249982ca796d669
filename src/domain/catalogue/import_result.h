#pragma once

// What a spreadsheet validation or import of test mappings answers. Plain records with
// hand-written readers: counters and row numbers are whole numbers from 0, written as an
// integer or a real (2.0 reads as 2); 2.5, -1 or an out-of-range value fails the read, so
// a miswritten answer is never shown as a clean import.

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QString>

#include <optional>

namespace velto {

struct ImportError
{
    std::optional<qint64> row; // none: the screen shows "N/A"
    QString errorMessage;

    static ImportError fromJson(const nlohmann::ordered_json &json);
};

// The six counters that an import answer and each of its sheets carry.
struct ImportCounts
{
    qint64 totalRecords = 0;
    qint64 validationFailedCount = 0;
    qint64 validationPassedCount = 0;
    qint64 createdCount = 0;
    qint64 updatedCount = 0;
    qint64 skippedCount = 0;
};

struct SheetResult : ImportCounts
{
    QString sheet;
    QList<ImportError> errors;

    static SheetResult fromJson(const nlohmann::ordered_json &json);
};

struct ImportResult : ImportCounts
{
    QList<SheetResult> results;

    // Throws ReadError.
    static ImportResult fromJson(const nlohmann::ordered_json &json);
};

} // namespace velto
