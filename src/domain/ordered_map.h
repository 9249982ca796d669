#pragma once

#include <QHashFunctions>
#include <QList>

#include <initializer_list>
#include <utility>

namespace velto {

// A typed map field (text or enum keys): keeps the order in which the entries came,
// but compares and hashes without regard to it, as the backend's maps have no order.
template <class K, class V>
class OrderedMap
{
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto &e : entries)
            insert(e.first, e.second);
    }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }
    const QList<Entry> &entries() const { return m_entries; }

    const V *find(const K &key) const
    {
        for (const auto &e : m_entries) {
            if (e.first == key)
                return &e.second;
        }
        return nullptr;
    }
    bool contains(const K &key) const { return find(key) != nullptr; }
    V value(const K &key, const V &fallback = V{}) const
    {
        const V *v = find(key);
        return v ? *v : fallback;
    }
    QList<K> keys() const
    {
        QList<K> out;
        out.reserve(m_entries.size());
        for (const auto &e : m_entries)
            out.append(e.first);
        return out;
    }

    // Replaces the value of a key already present, keeping its place.
    void insert(const K &key, V value)
    {
        for (auto &e : m_entries) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        m_entries.append(Entry(key, std::move(value)));
    }
    void reserve(qsizetype n) { m_entries.reserve(n); }

    friend bool operator==(const OrderedMap &a, const OrderedMap &b)
    {
        if (a.size() != b.size())
            return false;
        for (const auto &e : a.m_entries) {
            const V *other = b.find(e.first);
            if (!other || !(*other == e.second))
                return false;
        }
        return true;
    }

    friend size_t qHash(const OrderedMap &map, size_t seed = 0) noexcept
    {
        // A sum of per-entry hashes does not depend on the order.
        size_t sum = 0;
        for (const auto &e : map.m_entries)
            sum += qHashMulti(0, e.first, e.second);
        return qHashMulti(seed, map.size(), sum);
    }

private:
    QList<Entry> m_entries;
};

} // namespace velto
