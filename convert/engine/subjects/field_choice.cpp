// The second half of the heading conversion: the field and indicators for
// the entry element, the code of each subdivision, and the written field.
#include <bit>
#include <cstdint>

#include "convert/engine/gbk_search.h"
#include "convert/engine/record_text.h"
#include "convert/engine/subjects/subject_converter.h"
#include "convert/engine/subjects/subject_text.h"

namespace convert {
namespace {

using namespace subject_text;

// The first "," with no blank behind it gets one, then every ", " becomes
// " ". "," and blank are below 0x40, whole characters wherever they stand,
// and a ", " cannot overlap another: replacing each is dropping its comma,
// done in one pass over the text.
void SpaceThenDropCommas(std::string& r) {
  for (size_t c = r.find(','); c != std::string::npos; c = r.find(',', c + 1)) {
    if (c + 1 < r.size() && r[c + 1] != ' ') {
      r.insert(c + 1, 1, ' ');
      break;
    }
  }
  char* const d = r.data();
  const size_t n = r.size();
  size_t w = 0;
  for (size_t i = 0; i < n; ++i) {
    if (d[i] == ',' && i + 1 < n && d[i + 1] == ' ') continue;
    d[w++] = d[i];
  }
  r.resize(w);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Tag and indicators by the first byte of the SHK= kind, when no list knew
// the entry element; an absent kind ("_END_") or an empty one gives 6060.
std::string_view FieldOfKind(std::string_view kind) {
  const char k = kind.empty() ? '\0' : kind.front();
  switch (k) {
    case 'B':
    case 'C': return "60102";
    case 'D':
    case 'M': return "605  ";
    case 'E':
    case 'F':
    case 'G': return "607  ";
    case 'H': return "610  ";
    default: return "6060 ";
  }
}

}  // namespace

void CSubjectConverter::AddSubfield(char code, std::string_view value) {
  std::string entry = "@";
  entry.push_back(code);
  entry.append(value);
  subfields_.push_back(std::move(entry));
}

// "(" and ")" are below 0x40, so both are whole characters wherever found,
// and the cut keeps every double-byte character whole.
bool CSubjectConverter::CutListedPart(std::string& text,
                                      bool (CSubjectConverter::*test)(std::string_view) const,
                                      char code) {
  size_t open = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      open = i;
    } else if (text[i] == ')' && open != std::string::npos) {
      const std::string inner = text.substr(open + 1, i - open - 1);
      if ((this->*test)(inner)) {
        AddSubfield(code, inner);
        text.erase(open, i - open + 1);
        return true;
      }
    }
  }
  return false;
}

void CSubjectConverter::ChooseSubjectField(std::string_view text, std::string_view kind) {
  datesFlag_ = false;
  // The terminated text of the pieces: CodeSubdivisions cuts the same text
  // into its pieces next.
  const std::string& terminated = TerminatedText(text);
  // The entry element: piece 0, nothing when no mark ends it (a lone lead
  // byte at the end takes the first byte of the mark).
  const size_t end = gbk::Find(terminated, kSubdivisionMark);
  std::string e(end == gbk::npos ? std::string_view()
                                 : TrimmedRightView(std::string_view(terminated).substr(0, end)));
  if (!e.empty() && e.back() == '(') e.pop_back();

  // The rewrites below are searched for only when the entry element holds
  // their bytes; they write no parenthesis and take out only those of "(家)"
  // and "(氏)", so the parentheses found here bound those left.
  const uint32_t kinds = ByteKinds(e);
  std::string_view tag;
  auto personal = [&] {
    if (nameScript_ == 2) {
      tag = "600 0";
      if (kinds & kCommaByte) {
        ReplaceAllIn(e, ", ", "");
        ReplaceAllIn(e, ",", "");
      }
    } else {
      tag = "600 1";
      const size_t comma = (kinds & kCommaByte) ? e.find(',') : std::string::npos;
      if (comma != std::string::npos) e.replace(comma, 1, ",@b");
      if (comma != std::string::npos || (kinds & kAtByte)) ReplaceWhileFoundIn(e, "@b ", "@b");
    }
  };
  if (IsPlaceName(e)) {
    tag = "607  ";
  } else if (IsCorporateName(e)) {
    tag = "60102";
  } else if (IsFamilyName(e)) {
    tag = "602  ";
  } else if (IsTitleSubject(e)) {
    tag = "605  ";
  } else if (IsTopicalSubject(e)) {
    tag = "6060 ";
  } else if (IsPersonName(e)) {
    personal();
  } else if (StartsWith(kind, "A")) {
    personal();
  } else {
    tag = FieldOfKind(kind);
  }

  // The dates of a person are $f, not $z.
  if (StartsWith(tag, "600")) {
    for (std::string& entry : subfields_) {
      if (entry.size() >= 2 && entry[1] == 'z') {
        entry[1] = 'f';
        datesFlag_ = true;
      }
    }
  }
  const bool open = kinds & kOpenByte;
  if (open && gbk::Contains(e, "(家)")) {
    e = gbk::ReplaceAll(e, "(家)", "家");
    tag = "602  ";
  }
  if (kinds & kBarByte) ReplaceAllIn(e, "||", "@A");
  if (open && gbk::Contains(e, "(氏)")) {
    e = gbk::ReplaceAll(e, "(氏)", "氏");
    tag = "602  ";
  }

  // A listed part is a parenthesised one.
  if (open && (kinds & kCloseByte)) {
    const std::string_view number = tag.substr(0, 3);
    if (number == "600" || number == "601" || number == "602" || number == "606" ||
        number == "607") {
      CutListedPart(e, &CSubjectConverter::IsPlaceName, 'y');
    } else if (number == "605") {
      CutListedPart(e, &CSubjectConverter::IsFormTerm, 'j');
    }
    CutListedPart(e, &CSubjectConverter::IsPeriodTerm, 'z');
  }
  parenthesisFlag_ = open && e.find('(') != std::string::npos;
  subfields_.insert(subfields_.begin(), "@a" + e);
  fieldText_.assign(tag);
}

void CSubjectConverter::CodeSubdivisions(std::string_view text) {
  const std::vector<std::string>& pieces = TrimmedPieces(text);
  for (size_t n = 1; n < pieces.size(); ++n) {
    const std::string& p = pieces[n];
    if (IsFormTerm(p)) {
      AddSubfield('j', p);
    } else if (IsPlaceName(p)) {
      AddSubfield('y', p);
    } else if (IsPeriodTerm(p) || IsYear(p)) {
      AddSubfield('z', p);
    } else if (const uint32_t kinds = ByteKinds(p);
               (kinds & kOpenByte) && (kinds & kCloseByte)) {
      std::string rest = p;  // the kept pieces stay as they are
      CutListedPart(rest, &CSubjectConverter::IsPlaceName, 'y');
      CutListedPart(rest, &CSubjectConverter::IsFormTerm, 'j');
      AddSubfield('x', rest);
    } else {
      AddSubfield('x', p);  // no parenthesised part to cut
    }
  }
}

bool CSubjectConverter::IsYear(std::string_view text) const {
  static const DigitsAfterDeleting kYear{"?", "A.D.", "B.C.", "AD", "BC", ",", "，", "-", "ー", " "};
  return kYear.Holds(text);
}

void CSubjectConverter::AssembleSubjectField(std::string_view reading, std::string_view system) {
  // The reading's entry element, written only behind the $a of a CJK name:
  // for any other heading it is not made.
  std::string r;
  if (nameScript_ == 2) {
    r = MarkSubdivisions(ToHalfWidth(reading));
    // The cut and the commas' blanks take out no "(".
    const uint32_t kinds = ByteKinds(r);
    if (kinds & kUnderscoreByte) {
      const size_t mark = gbk::Find(r, kSubdivisionMark);
      if (mark != gbk::npos) r.resize(mark);
    }
    if (kinds & kCommaByte) SpaceThenDropCommas(r);
    if (!parenthesisFlag_ && (kinds & kOpenByte)) {
      const size_t open = r.find('(');
      if (open != std::string::npos) r.resize(open);
    }
    r.resize(TrimmedRightView(r).size());
  }

  // Codes in alphabetical order, entries of one code in the order found;
  // $j (form terms) is collected but never written.
  uint32_t present = 0;
  size_t room = fieldText_.size() + r.size() + 3 + system.size() + 2;
  for (const std::string& entry : subfields_) {
    if (entry.size() >= 2 && entry[1] >= 'a' && entry[1] <= 'z') present |= 1u << (entry[1] - 'a');
    room += entry.size();
  }
  fieldText_.reserve(room);
  // The codes present, lowest bit first: a walk over all 26 letters costs
  // more than the usual two or three codes' own work.
  for (uint32_t codes = present & ~(1u << ('j' - 'a')); codes != 0; codes &= codes - 1) {
    const char code = static_cast<char>('a' + std::countr_zero(codes));
    for (const std::string& entry : subfields_) {
      if (entry.size() < 2 || entry[1] != code) continue;
      const std::string_view value = TrimmedRightView(entry);
      if (code == 'f' || code == 'z') {
        gbk::AppendReplacingAll(fieldText_, value, "ー", "-");
      } else {
        fieldText_.append(value);
      }
      if (code == 'a' && nameScript_ == 2 && r != kEnd) {
        if (datesFlag_) fieldText_.push_back(',');
        fieldText_.append("@A").append(r);
      }
    }
  }
  const std::string_view s = TrimmedRightView(system);
  if (!s.empty()) fieldText_.append("@2").append(s);
}

}  // namespace convert
