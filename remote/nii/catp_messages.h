// The CATP/1.0 request messages of the NII client, byte for byte as the NII
// server reads them. Every line ends in CR LF except the "Content-Length:"
// line of SEARCH, RETRIEVE and INSERT, which ends in two LF; GETHANDLE ends
// with its "Content-Length:0" line. Texts go out as the GBK bytes given.
#pragma once

#include <string>
#include <string_view>

namespace nii {

std::string BuildGetHandleRequest(std::string_view user, std::string_view password);

// Also the message of SEARCHID and AUTHORONE. Content-Length counts the
// expression plus 1; the expression is followed by CR LF.
std::string BuildSearchRequest(std::string_view handle, std::string_view database,
                               std::string_view recordLimit, std::string_view expression);

// startPosition is the text the previous reply gave.
std::string BuildRetrieveRequest(std::string_view handle, std::string_view startPosition);

// The holdings body: FANO, LOC, BID, then the HOLD group with CLN.
std::string BuildInsertBody(std::string_view participant, std::string_view recordId,
                            std::string_view location, std::string_view callNumber);
std::string BuildInsertRequest(std::string_view handle, std::string_view body);

// A value fits a CATP line when it holds no CR and no LF (either would end
// the line early and let the rest pass for a line of its own).
bool FitsCatpLine(std::string_view value);

// "ID=" + id in double quotes: the expression of SEARCHID and AUTHORONE.
std::string IdExpression(std::string_view id);

}  // namespace nii
