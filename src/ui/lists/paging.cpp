/*
 * Works out which slice of a card list a requested page shows.
 */
#include "ui/lists/paging.h"

#include <algorithm>

namespace ui {

CardPage ResolvePage(int cardCount, int perPage, int page) {
    perPage = std::max(1, perPage);
    cardCount = std::max(0, cardCount);
    // Subtracting 1 keeps full pages exact: 20 cards at 10 give 19 / 10 = 1, so two pages.
    const int lastPage = std::max(0, cardCount - 1) / perPage;
    page = std::clamp(page, 0, lastPage);
    const int start = page * perPage;
    return {
        .page = page, .start = start, .end = start + std::min(perPage, cardCount - start), .totalPages = lastPage + 1};
}

}  // namespace ui
