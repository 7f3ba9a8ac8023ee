#pragma once
// A dictionary that walks its entries in the order they were first added, as the game's tables and
// save files expect: assigning to an existing key replaces the value in place and keeps its position.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace detail {
struct OrderedDictHash {
    using is_transparent = void;
    template <class K>
    size_t operator()(const K& k) const {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::hash<std::string_view>{}(std::string_view(k));
        } else {
            return std::hash<K>{}(k);
        }
    }
};

// Text keys are looked up as views, so a literal or a view finds a std::string key without a copy.
template <class Q>
decltype(auto) LookupKey(const Q& key) {
    if constexpr (std::is_convertible_v<const Q&, std::string_view>) {
        return std::string_view(key);
    } else {
        return (key);
    }
}
}  // namespace detail

template <class K, class V, class Hash = detail::OrderedDictHash>
class OrderedDict {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    template <class Q>
    bool contains(const Q& key) const {
        return index_.find(detail::LookupKey(key)) != index_.end();
    }

    // Null when the key is absent.
    template <class Q>
    V* find(const Q& key) {
        auto it = index_.find(detail::LookupKey(key));
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <class Q>
    const V* find(const Q& key) const {
        auto it = index_.find(detail::LookupKey(key));
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // The value, or `fallback` when the key is absent.
    template <class Q>
    V get(const Q& key, V fallback = V{}) const {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    // Adds at the end, or replaces in place.
    V& set(const K& key, V value) {
        auto it = index_.find(detail::LookupKey(key));
        if (it != index_.end()) return entries_[it->second].second = std::move(value);
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    // False (and no change) when the key is already present.
    bool add(const K& key, V value) {
        if (contains(key)) return false;
        set(key, std::move(value));
        return true;
    }

    // For generic fillers (the save-file reader): a repeated key replaces the earlier value.
    bool emplace(K key, V value) {
        const bool fresh = !contains(key);
        set(key, std::move(value));
        return fresh;
    }

    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        return set(key, V{});
    }

    template <class Q>
    bool erase(const Q& key) {
        auto it = index_.find(detail::LookupKey(key));
        if (it == index_.end()) return false;
        const size_t pos = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > pos) --i;
        return true;
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.first);
        return out;
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t, Hash, std::equal_to<>> index_;
};
