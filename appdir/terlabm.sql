-- The temporary database as delivered (terlabm.mdb, made from this text at
-- build time): one row per saved record. The program fills the columns by
-- position, in this order; recordid is the record number, unique, taken as
-- the largest one + 1 inside the transaction that adds the row.
--   marc_flag    "1"              list_state  "0"
--   marc_record  the ISO 2709 exchange record (its GBK bytes as stored)
--   check_state  "0"              record_kind "cnmarc" / "gfcnmarc"
--   owner_name   "default"        saved_on    the day of the save, "%Y%m%d"
--   format_code  "43654"          font_name   the authority records' font
--   note_a ... note_e             left empty
CREATE TABLE Table_MARC (
  marc_flag   TEXT,
  marc_record TEXT,
  check_state TEXT,
  note_a      TEXT,
  note_b      TEXT,
  list_state  TEXT,
  recordid    INTEGER NOT NULL,
  note_c      TEXT,
  record_kind TEXT,
  owner_name  TEXT,
  note_d      TEXT,
  note_e      TEXT,
  saved_on    TEXT,
  format_code TEXT
);
CREATE UNIQUE INDEX Table_MARC_recordid ON Table_MARC (recordid);

CREATE TABLE Table_GFMARC (
  marc_flag   TEXT,
  marc_record TEXT,
  check_state TEXT,
  note_a      TEXT,
  note_b      TEXT,
  list_state  TEXT,
  recordid    INTEGER NOT NULL,
  note_c      TEXT,
  record_kind TEXT,
  owner_name  TEXT,
  note_d      TEXT,
  note_e      TEXT,
  saved_on    TEXT,
  format_code TEXT,
  font_name   TEXT
);
CREATE UNIQUE INDEX Table_GFMARC_recordid ON Table_GFMARC (recordid);
