#pragma once

namespace ui {

/// One page of a list of cards.
struct CardPage {
    /// From 0.
    int page = 0;
    /// The page shows the entries from `start` up to, but not including, `end`.
    int start = 0;
    int end = 0;
    int totalPages = 1;

    bool HasPrevious() const { return page > 0; }
    bool HasNext() const { return page < totalPages - 1; }
    bool operator==(const CardPage&) const = default;
};

/// The existing page nearest to `page`; an empty list has one empty page. Every list of cards turns its pages by it.
CardPage ResolvePage(int cardCount, int perPage, int page);

}  // namespace ui
