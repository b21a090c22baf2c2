#include "convert/engine/run_conversion.h"

#include "common/contracts/converter_call.h"
#include "common/pieces.h"
#include "common/plugin_result.h"
#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"
#include "convert/engine/structure_bytes.h"

namespace convert {

ConverterArgument CutConverterArgument(std::string_view argument) {
  // As common::SplitArgument cuts it into two pieces, the last taking the
  // rest, without copying the record.
  static_assert(contracts::kConverterPieces == 2 && contracts::kConverterRecord == 1);
  const size_t hit = gbk::Find(argument, common::kPieceSep);  // the boundary rule of FindAtBoundary
  if (hit == std::string_view::npos) return {argument, {}};
  return {argument.substr(0, hit), argument.substr(hit + common::kPieceSep.size())};
}

void CutRecordList(ConversionState& state, std::string_view recordText) {
  state.workRecord.clear();
  state.linkedAuthorRecords.clear();
  bool haveWork = false;
  // The linked records are gathered first, so that their list is made at
  // its size; a text with very many goes on growing it.
  constexpr size_t kGathered = 32;
  std::string_view linked[kGathered];
  size_t gathered = 0;
  size_t begin = 0;
  // FS is never a trail byte: the text may be cut byte by byte.
  while (begin <= recordText.size()) {
    size_t end = recordText.find(kFS, begin);
    if (end == std::string_view::npos) end = recordText.size();
    std::string_view chunk = recordText.substr(begin, end - begin);
    if (!haveWork) {
      if (!chunk.empty()) {
        // Room for the linked records' items the merge brings in behind
        // their AID= items, so that the record grows in place.
        state.workRecord.reserve(recordText.size() - begin);
        state.workRecord.assign(chunk);
        haveWork = true;
      }
    } else if (!chunk.empty() || end < recordText.size()) {
      if (gathered < kGathered) {
        linked[gathered++] = chunk;
      } else {
        if (state.linkedAuthorRecords.empty()) {
          state.linkedAuthorRecords.reserve(2 * kGathered);
          state.linkedAuthorRecords.assign(linked, linked + gathered);
        }
        state.linkedAuthorRecords.emplace_back(chunk);
      }
    }
    begin = end + 1;
  }
  if (state.linkedAuthorRecords.empty() && gathered > 0)
    state.linkedAuthorRecords.assign(linked, linked + gathered);
}

std::string RunConversion(ConversionState& state, std::string_view recordText,
                          std::string_view appDir, const ConverterForm& form,
                          const ConvertFunction& convert) {
  CRecordText text(state);
  if (form.splitLinkedRecords) {
    CutRecordList(state, recordText);
  } else {
    state.workRecord.assign(recordText);
    state.linkedAuthorRecords.clear();
  }
  const std::string blanked = BlankStructureBytes(state, recordText, form.splitLinkedRecords);
  if (form.splitLinkedRecords) text.MergeAuthorData();
  convert(state, appDir);
  state.conversionWarnings += blanked;   // the converter starts its warnings afresh
  if (gbk::Contains(state.outputRecord, kEnd)) {
    state.conversionWarnings.append("记录中发现_END_");
    if (form.endWarningEndsWithEsc) state.conversionWarnings.push_back(kESC);
  }
  if (form.answerListErrors && !state.listErrors.empty()) return common::FailAnswer(state.listErrors);
  // The done answer of common::DoneAnswer, FS and the warnings, made in the
  // output record's own room (reserved with some to spare): the record moves
  // up behind the mark instead of being copied into a new text.
  std::string answer = std::move(state.outputRecord);
  answer.reserve(common::kDoneMark.size() + answer.size() + 1 + state.conversionWarnings.size());
  answer.insert(0, common::kDoneMark);
  answer.push_back(kFS);
  answer.append(state.conversionWarnings);
  return answer;
}

}  // namespace convert
