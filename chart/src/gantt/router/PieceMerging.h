#pragma once
// Merging a record's collinear pieces.
namespace chart {

struct LinkRecord;

/// Collinear pieces that overlap or touch become one (flags OR-ed, an unset key1 or rowKey taken
/// from the absorbed piece); horizontals come out ordered by y then left, verticals by x then
/// upper. A merged piece is not compared again with the piece after the one it absorbed.
void mergePieces(LinkRecord& record);

}  // namespace chart
