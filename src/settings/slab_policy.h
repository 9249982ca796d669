#pragma once

// The two fee-slab chains of a lab, distance and cart value, as one editor sees them: a
// slab is a band from a start to an end with a fee, and the chain's rules, words, numbers,
// default rows and the request that loads and saves it come from a policy.

#include "api_response.h"
#include "json_fwd.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// One band of either chain; a cart-value slab carries its service type along.
struct Slab
{
    std::optional<QString> id; // absent for a slab added here
    std::optional<QString> labId;
    QString name;
    double from = 0;
    double to = 0;
    double fee = 0;
    std::optional<qint64> priority;
    bool active = true;
    std::optional<QString> serviceType;
};

class SlabPolicy
{
public:
    enum class Kind { Distance, CartValue };

    static const SlabPolicy &of(Kind kind);

    Kind kind() const { return m_kind; }

    // Touching bands (distance) share an end: the next starts where this one ends. Closed
    // bands (cart value) include both ends: the next starts above this end, by at most 1.
    bool closedBands() const { return m_kind == Kind::CartValue; }
    // Whether the bands a and b overlap.
    bool overlaps(const Slab &a, const Slab &b) const;

    // A loaded slab's number, as its field first shows it ("5.0", "7.5").
    static QString loadedText(double value);
    // A number as a new slab's field shows it: the loaded form for distance, a whole
    // number for cart value ("999").
    QString newText(double value) const;
    // A number inside a message: "5.0" for distance, "₹999" for cart value.
    QString messageNumber(double value) const;

    // The slab "Add Slab" appends after `slabs`.
    Slab newSlab(const QList<Slab> &slabs) const;

    // A card's name text as the slab keeps it; nullopt with the refusal in `error`.
    std::optional<QString> acceptName(const QString &text, QString *error) const;
    // The first rule one slab breaks on its own (negative start, end not above start,
    // negative fee), or "".
    QString slabError(const Slab &slab) const;
    // The first rule the whole chain breaks, or "". Expects `slabs` sorted by start.
    QString chainError(const QList<Slab> &slabs) const;

    QString fetchFailure() const; // "Error fetching distance fees: "
    // Shown when an edit is accepted ("" for none).
    QString updatedText() const;

    QFuture<QList<Slab>> fetch(const QString &labId) const;
    // Sends the whole chain; the cart-value body names its service type at the top.
    QFuture<ApiResponse<Json>> save(const QString &labId, const QList<Slab> &slabs) const;

private:
    explicit SlabPolicy(Kind kind) : m_kind(kind) {}

    Kind m_kind;
};

} // namespace velto
