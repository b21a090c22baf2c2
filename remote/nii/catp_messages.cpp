/*
 * Builds each message by appending the given values to fixed text. An insert takes two steps,
 * since BuildInsertRequest needs the finished holdings body to state its length. The builders copy
 * values as they come and leave the test for line breaks, FitsCatpLine, to their callers.
 */
#include "remote/nii/catp_messages.h"

namespace nii {

std::string BuildGetHandleRequest(std::string_view user, std::string_view password) {
  // The ten zeros stand where the other messages carry the handle, which this request is there to
  // obtain.
  std::string m = "GETHANDLE 0000000000 000 CATP/1.0 000 REQUEST\r\n";
  m.append("Authenticate:").append(user).append(",").append(password).append("\r\n");
  m.append("Content-Length:0\r\n");
  return m;
}

std::string BuildSearchRequest(std::string_view handle, std::string_view database,
                               std::string_view recordLimit, std::string_view expression) {
  std::string m = "SEARCH ";
  m.append(handle).append(" 999 CATP/1.0 000 REQUEST\r\n");
  m.append("Database-names:").append(database).append("\r\n");
  m.append("Small-set-element-set-names:9\r\n");
  m.append("Small-set-upper-bound:1\r\n");
  m.append("Large-set-lower-bound:").append(recordLimit).append("\r\n");
  m.append("Encoding:GBK\r\n");
  // For the expression ID="12", 7 bytes long, this writes 8. The first LF ends the line and the
  // second makes the empty line before the expression.
  m.append("Content-Length:").append(std::to_string(expression.size() + 1)).append("\n\n");
  m.append(expression).append("\r\n");
  return m;
}

std::string BuildRetrieveRequest(std::string_view handle, std::string_view startPosition) {
  std::string m = "RETRIEVE ";
  m.append(handle).append(" 999 CATP/1.0 000 REQUEST\r\n");
  m.append("Result-set-start-position:").append(startPosition).append("\r\n");
  m.append("Number-of-records-requested:20\r\n");
  m.append("Element-set-names:1\r\n");
  m.append("Encoding:GBK\r\n");
  // Zero because no body follows; the second LF is the empty line that ends the message.
  m.append("Content-Length:0\n\n");
  return m;
}

std::string BuildInsertBody(std::string_view participant, std::string_view recordId,
                            std::string_view location, std::string_view callNumber) {
  std::string b;
  b.append("FANO=").append(participant).append("\r\n");
  b.append("LOC=").append(location).append("\r\n");
  b.append("BID=").append(recordId).append("\r\n");
  b.append("<HOLD>\r\n");
  // VOL, like RGTN below, goes out with its label and no value.
  b.append("VOL=\r\n");
  b.append("CLN=").append(callNumber).append("\r\n");
  b.append("RGTN=\r\n");
  b.append("</HOLD>\r\n");
  return b;
}

std::string BuildInsertRequest(std::string_view handle, std::string_view body) {
  std::string m = "INSERT ";
  m.append(handle).append(" 000 CATP/1.0 000 REQUEST\r\n");
  m.append("Database-names:BHOLD\r\n");
  m.append("Returned-edit-type:2\r\n");
  m.append("Encoding:JIS7\r\n");
  // The exact size, unlike in SEARCH: the body already holds its own line ends and nothing is
  // added after it.
  m.append("Content-Length:").append(std::to_string(body.size())).append("\n\n");
  m.append(body);
  return m;
}

// An empty value fits too, as the search then finds nothing.
bool FitsCatpLine(std::string_view value) { return value.find_first_of("\r\n") == std::string_view::npos; }

std::string IdExpression(std::string_view id) {
  std::string e = "ID=\"";
  e.append(id).append("\"");
  return e;
}

}  // namespace nii
