/*
 * Places the title and the legend inside the chart rectangle and adds up the margins they take
 * from the plot. placeTitleAndLegend first settles the two modes, then picks an order, because the
 * area placed first shrinks the room offered to the second. Its two lambdas measure through the
 * caller's callbacks and write rectangles and margins into the shared result, which plotRect turns
 * into the remaining room.
 */
#include "paint/AreaAutoPlacement.h"

#include "platform/core/Int32Conversion.h"

namespace chart {

namespace {

// Rectangles may hold any int32 edges; sums are taken wide and saturated back.
using core::saturate;

core::Rect makeRect(int64_t left, int64_t top, int64_t width, int64_t height) {
  return core::Rect(saturate(left), saturate(top), saturate(left + width), saturate(top + height));
}

// Halves round away from zero: a width of 402 gives 100.5 and so 101.
int32_t quarterOf(int32_t length) { return core::roundHalfAway(0.25 * length); }

bool isSideLegend(int32_t mode) { return mode == 1 || mode == 2; }

}  // namespace

core::Rect AutoPlacement::plotRect(const core::Rect& r) const {
  return core::Rect(saturate(r.left + marginLeft), saturate(r.top + marginTop),
                    saturate(r.right - marginRight), saturate(r.bottom - marginBottom));
}

AutoPlacement placeTitleAndLegend(const core::Rect& chartRect, int32_t legendMode,
                                  int32_t titleMode, bool legendAuto, bool titleAuto,
                                  const TitleMeasure& measureTitle,
                                  const LegendMeasure& measureLegend) {
  AutoPlacement placed;
  // The title's automatic side depends on the settled legend mode, so the legend comes first. With
  // both modes 0, L becomes 2 and T becomes 4, which leads to the shared column on the right.
  const int32_t L = legendMode == 0 ? 2 : legendMode;
  int32_t T = titleMode;
  if (T == 0) T = L == 1 ? 2 : (L == 2 ? 4 : 3);

  auto placeTitle = [&](const core::Rect& r, int32_t maxWidth) {
    // A limit of 0 stands for the chart's whole width, also when a quarter or a remaining width
    // comes out as 0.
    if (maxWidth == 0) maxWidth = chartRect.width();
    const core::Size size = measureTitle(maxWidth);
    int64_t w = size.width;
    int64_t h = size.height;
    int64_t left = r.left;
    int64_t top = r.top;
    switch (T) {
      case 2:
      case 3:
      case 4:
        placed.marginTop += h;
        break;
      case 5:
      case 6:
      case 7:
        top = int64_t{r.bottom} - h;
        placed.marginBottom += h;
        break;
      default:
        // An unknown mode leaves an empty rectangle at the top left and takes no margin.
        w = h = 0;
        break;
    }
    // Centring between 0 and 400 with a width of 100 gives a left edge of 150.
    if (T == 3 || T == 6) left = (int64_t{r.left} + r.right - w) / 2;
    if (T == 4 || T == 7) left = int64_t{r.right} - w;
    placed.title = makeRect(left, top, w, h);
  };
  auto placeLegend = [&](const core::Rect& r, int32_t limit) {
    const core::Size size = L >= 1 && L <= 4 ? measureLegend(L, limit) : core::Size();
    const int64_t w = size.width;
    const int64_t h = size.height;
    switch (L) {
      case 1:
        placed.legend = makeRect(r.left, (int64_t{r.top} + r.bottom - h) / 2, w, h);
        placed.marginLeft += w;
        break;
      case 2:
        placed.legend = makeRect(int64_t{r.right} - w, (int64_t{r.top} + r.bottom - h) / 2, w, h);
        placed.marginRight += w;
        break;
      case 3:
        placed.legend = makeRect((int64_t{r.left} + r.right - w) / 2, r.top, w, h);
        placed.marginTop += h;
        break;
      case 4:
        placed.legend = makeRect((int64_t{r.left} + r.right - w) / 2, int64_t{r.bottom} - h, w, h);
        placed.marginBottom += h;
        break;
      default:
        placed.legend = makeRect(r.left, r.top, 0, 0);
        break;
    }
  };

  core::Rect r = chartRect;
  if (titleAuto && !legendAuto) {
    placeTitle(r, 0);
  } else if (legendAuto && !titleAuto) {
    placeLegend(r, 0);
  } else if (legendAuto && titleAuto) {
    const bool sameSide = (L == 2 && (T == 4 || T == 7)) || (L == 1 && (T == 2 || T == 5));
    const bool legendFirst = !sameSide && T != 3 && T != 6 &&
                             ((L == 2 && (T == 2 || T == 5)) || (L == 1 && (T == 4 || T == 7)));
    if (sameSide) {
      // The title may fill a quarter of the width, and the legend then gets the height that is
      // left above or below it.
      placeTitle(r, quarterOf(r.width()));
      r.top = saturate(r.top + placed.marginTop);
      r.bottom = saturate(r.bottom - placed.marginBottom);
      placed.marginLeft = placed.marginRight = 0;
      placeLegend(r, r.height());
      core::Rect& legend = placed.legend;
      core::Rect& title = placed.title;
      // The title and the legend share one column of one width.
      if (legend.width() < title.width()) {
        // If the title is 90 wide and the legend 60, the legend is widened to 90 and its side
        // margin grows to 90 as well.
        legend.left = title.left;
        legend.right = title.right;
        if (placed.marginLeft > placed.marginRight)
          placed.marginLeft = title.width();
        else
          placed.marginRight = title.width();
      } else {
        title.left = legend.left;
        title.right = legend.right;
      }
      // The plot gives way to the column at its side, so the title's height must not be taken off
      // a second time.
      placed.marginTop = placed.marginBottom = 0;
    } else if (legendFirst) {
      placeLegend(r, 0);
      // The title's limit is the width beside the legend, so the two cannot compete for the same
      // strip.
      r = placed.plotRect(r);
      placeTitle(r, r.width());
    } else {
      placeTitle(r, 0);
      r = placed.plotRect(r);
      // With 200 pixels left below the title, a side legend may use 200 and a top or bottom legend
      // 50.
      const double share = isSideLegend(L) ? 1.0 : 0.25;
      placeLegend(r, saturate(static_cast<int64_t>(r.height() * share)));
    }
  }
  return placed;
}

}  // namespace chart
