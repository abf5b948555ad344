#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <iterator>
#include <utility>

namespace eng {

// The latest N items added, oldest first, in place: once full, an addition takes the oldest item's slot. Nothing
// is allocated, so a history kept on every hit costs one slot's writes.
template <class T, std::size_t N> class LatestItems {
    static_assert(N > 0);

public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const { return (*owner_)[index_]; }
        pointer operator->() const { return &(*owner_)[index_]; }
        reference operator[](difference_type n) const { return (*owner_)[index_ + static_cast<std::size_t>(n)]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        const_iterator& operator--() {
            --index_;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator before = *this;
            --index_;
            return before;
        }
        const_iterator& operator+=(difference_type n) {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

    private:
        friend class LatestItems;
        const_iterator(const LatestItems* owner, std::size_t index) : owner_(owner), index_(index) {}
        const LatestItems* owner_ = nullptr;
        std::size_t index_ = 0;
    };

    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The i-th item, 0 being the oldest.
    const T& operator[](std::size_t i) const { return items_[(first_ + i) % N]; }
    T& operator[](std::size_t i) { return items_[(first_ + i) % N]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size_ - 1]; }
    T& back() { return (*this)[size_ - 1]; }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void push_back(T item) { AddSlot() = std::move(item); }

    // Makes room for one more item and gives its slot, now the latest, to be filled in place: a default item while
    // the ring has room, else the item that was the oldest, as it was (an addition that moves no whole item).
    T& AddSlot() {
        if (size_ < N) return items_[(first_ + size_++) % N];
        T& slot = items_[first_];
        first_ = (first_ + 1) % N;
        return slot;
    }

    // Every slot back to a default item.
    void clear() {
        for (T& item : items_)
            item = T{};
        first_ = 0;
        size_ = 0;
    }

private:
    std::array<T, N> items_{};
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

} // namespace eng
