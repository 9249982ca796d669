/*
 * Holds the rules in which the two fee chains differ and turns slabs into the order API's records
 * and back. Cart value slabs are closed bands: both ends belong to the slab and the next one
 * starts 1 higher. Distance slabs share their boundary instead. overlaps, newSlab and chainError
 * all rest on that difference and have to change together. The caller hands in the lab id and the
 * slabs each time.
 */
#include "slab_policy.h"

#include "fee_slabs.h"
#include "order_api.h"

#include <QDebug>
#include <QLocale>

#include <nlohmann/json.hpp>

#include <cmath>

namespace velto {

namespace {

const QString kHomeCollection = QStringLiteral("HOME_COLLECTION");

Slab fromRecord(const LabDistanceSlab &r)
{
    // The values go in by position, so their order has to follow that of Slab's members. A
    // distance record has no service type, hence the empty last one.
    return Slab{r.id, r.labId, r.slabName, r.fromDistance, r.toDistance, r.fee, r.priority, r.active, std::nullopt};
}

Slab fromRecord(const LabCartValueFee &r)
{
    return Slab{r.id, r.labId, r.slabName, r.fromAmount, r.toAmount, r.fee, r.priority, r.active, r.serviceType};
}

// The way back from fromRecord. A field carried in one direction only would be lost on saving, as
// the whole chain is sent.
LabDistanceSlab distanceRecord(const Slab &s)
{
    LabDistanceSlab r;
    r.id = s.id;
    r.labId = s.labId;
    r.slabName = s.name;
    r.fromDistance = s.from;
    r.toDistance = s.to;
    r.fee = s.fee;
    r.priority = s.priority;
    r.active = s.active;
    return r;
}

LabCartValueFee cartValueRecord(const Slab &s)
{
    LabCartValueFee r;
    r.id = s.id;
    r.labId = s.labId;
    r.slabName = s.name;
    r.fromAmount = s.from;
    r.toAmount = s.to;
    r.fee = s.fee;
    r.priority = s.priority;
    r.active = s.active;
    r.serviceType = s.serviceType;
    return r;
}

QString wholeText(double value)
{
    return QString::number(std::round(value), 'f', 0);
}

// The record type picks the fromRecord overload. A failed call skips the conversion and passes its
// exception on to the returned future, where load()'s error handler gets it. The conversion may
// run on another thread than the caller's, so it must touch nothing but its own lists.
template <typename Record>
QFuture<QList<Slab>> asSlabs(QFuture<QList<Record>> future)
{
    return future.then([](const QList<Record> &records) {
        QList<Slab> slabs;
        slabs.reserve(records.size());
        for (const Record &r : records)
            slabs.append(fromRecord(r));
        return slabs;
    });
}

} // namespace

// Both policies are built once and last until the program ends, so callers may keep the reference.
const SlabPolicy &SlabPolicy::of(Kind kind)
{
    static const SlabPolicy distance(Kind::Distance);
    static const SlabPolicy cartValue(Kind::CartValue);
    return kind == Kind::Distance ? distance : cartValue;
}

// The ends decide: 0 to 999 and 999 to 1500 overlap as closed bands, since 999 would belong to
// both, while distances 0 to 5 and 5 to 10 only touch.
bool SlabPolicy::overlaps(const Slab &a, const Slab &b) const
{
    if (closedBands())
        return a.to >= b.from && a.from <= b.to;
    return a.to > b.from && a.from < b.to;
}

// 5 reads "5.0" and 2.5 reads "2.5". From 1e15 on the shortest form is used, which may carry an
// exponent.
QString SlabPolicy::loadedText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString SlabPolicy::newText(double value) const
{
    return closedBands() ? wholeText(value) : loadedText(value);
}

QString SlabPolicy::messageNumber(double value) const
{
    return closedBands() ? QStringLiteral("₹") + wholeText(value) : loadedText(value);
}

Slab SlabPolicy::newSlab(const QList<Slab> &slabs) const
{
    const qint64 number = slabs.size() + 1;
    Slab slab;
    slab.priority = number;
    // The first slab is 0 to 999 and is named "Below ₹1000", as 999 still belongs to it. After a
    // slab ending at 999 comes 1000 to 1999, named "₹1000-₹1999".
    if (closedBands()) {
        slab.from = slabs.isEmpty() ? 0 : slabs.last().to + 1;
        slab.to = slab.from + 999;
        slab.fee = 50;
        slab.serviceType = kHomeCollection;
        slab.name = number == 1 ? QStringLiteral("Below ₹") + wholeText(slab.to + 1)
                                : messageNumber(slab.from) + u'-' + messageNumber(slab.to);
    } else {
        // Starts on the last slab's end: after 0 to 5 comes 5 to 10.
        slab.from = slabs.isEmpty() ? 0 : slabs.last().to;
        slab.to = slab.from + 5;
        slab.name = QStringLiteral("Slab ") + QString::number(number);
    }
    return slab;
}

// `error` is written only on a refusal, which only a cart value slab can meet; a name of nothing
// but blanks counts as empty.
std::optional<QString> SlabPolicy::acceptName(const QString &text, QString *error) const
{
    if (!closedBands())
        return text; // a distance slab keeps its name as typed, even an empty one
    const QString name = text.trimmed();
    if (name.isEmpty()) {
        *error = QStringLiteral("Slab name cannot be empty");
        return std::nullopt;
    }
    return name;
}

QString SlabPolicy::slabError(const Slab &slab) const
{
    const QString word = closedBands() ? QStringLiteral("amount") : QStringLiteral("distance");
    if (slab.from < 0)
        return QStringLiteral("From %1 cannot be negative").arg(word);
    // Equal ends are refused too, so 5 to 5 is no slab of either kind.
    if (slab.to <= slab.from)
        return QStringLiteral("To %1 must be greater than from %1").arg(word);
    if (slab.fee < 0)
        return QStringLiteral("Fee cannot be negative");
    return {};
}

// Expects the slabs sorted by start. The first failure found is answered: each slab's own rules
// come before its fit with the next one.
QString SlabPolicy::chainError(const QList<Slab> &slabs) const
{
    if (slabs.isEmpty())
        return closedBands() ? QStringLiteral("At least one cart value slab must be configured")
                             : QStringLiteral("At least one distance slab must be configured");
    if (!closedBands() && slabs.first().from > 0)
        qInfo().noquote() << "Warning: First slab starts from" << loadedText(slabs.first().from);
    for (qsizetype i = 0; i < slabs.size(); ++i) {
        const Slab &slab = slabs[i];
        if (const QString error = slabError(slab); !error.isEmpty())
            return error;
        if (i + 1 == slabs.size())
            break;
        const Slab &next = slabs[i + 1];
        // After a cart value slab ending at 999, a start of 999 overlaps, 1000 fits and 1001
        // leaves a gap. After a distance slab ending at 5, a start of 4 overlaps, 5 fits and 6
        // leaves a gap.
        const bool overlap = closedBands() ? slab.to >= next.from : slab.to > next.from;
        const bool gap = next.from > slab.to + (closedBands() ? 1 : 0);
        if (overlap)
            return QStringLiteral("Slabs overlap: %1 (%2-%3) and %4 (%5-%6)")
                .arg(slab.name, messageNumber(slab.from), messageNumber(slab.to), next.name, messageNumber(next.from),
                     messageNumber(next.to));
        if (gap) {
            const QString unit = closedBands() ? QString() : QStringLiteral("km");
            // One arg() call fills all the places in a single pass, so a slab name that itself
            // holds "%2" is not filled again.
            return QStringLiteral("Gap between slabs: %1 ends at %2%3 but %4 starts at %5%3")
                .arg(slab.name, messageNumber(slab.to), unit, next.name, messageNumber(next.from));
        }
    }
    // Reached only when the rest of the chain holds. A distance chain may start above 0 and is
    // merely logged.
    if (closedBands() && slabs.first().from > 0)
        return QStringLiteral("First slab must start from 0");
    return {};
}

// Ends in a colon and a space because load() puts the thrown text right behind it: "Error fetching
// distance fees: Exception: ...".
QString SlabPolicy::fetchFailure() const
{
    return closedBands() ? QStringLiteral("Error fetching cart value fees: ")
                         : QStringLiteral("Error fetching distance fees: ");
}

// Empty means that updateSlab accepts a distance edit without a snack bar.
QString SlabPolicy::updatedText() const
{
    return closedBands() ? QStringLiteral("Slab updated") : QString();
}

QFuture<QList<Slab>> SlabPolicy::fetch(const QString &labId) const
{
    if (closedBands())
        return asSlabs(OrderApi().getLabCartValueFees(labId));
    return asSlabs(OrderApi().getLabDistanceFees(labId));
}

QFuture<ApiResponse<Json>> SlabPolicy::save(const QString &labId, const QList<Slab> &slabs) const
{
    if (closedBands()) {
        QList<LabCartValueFee> records;
        for (const Slab &s : slabs)
            records.append(cartValueRecord(s));
        return OrderApi().updateLabCartValueFees(labId, records);
    }
    LabDistanceFeeUpdateRequest request;
    for (const Slab &s : slabs)
        request.slabs.append(distanceRecord(s));
    return OrderApi().updateLabDistanceFees(request.toJson(), labId);
}

} // namespace velto
