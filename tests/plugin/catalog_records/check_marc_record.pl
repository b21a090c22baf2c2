#!/usr/bin/perl
# Reads an ISO 2709 file with MARC::Record and compares every record with the
# line the saving test wrote for it: the tags in order, each data field with
# the count of its subfields ("200:3"). Fails on any warning of the reader.
# Run as: check_marc_record.pl FILE TAGS COUNT
use strict;
use warnings;
use MARC::Batch;
use MARC::File::USMARC;

# The reader takes "a" at leader position 9 for UTF-8, as MARC 21 means it;
# in this format's authority leader that place names the kind of entity, and
# all text is GBK. The field data are kept as the bytes they are.
{
  no warnings qw(redefine once);
  *MARC::File::USMARC::marc_to_utf8 = sub { return $_[0]; };
}

my ($file, $tagsFile, $count) = @ARGV;
open(my $tags, '<', $tagsFile) or die "no tag list $tagsFile\n";
my @expected = <$tags>;
chomp @expected;
close $tags;

my $batch = MARC::Batch->new('USMARC', $file);
$batch->strict_off();    # collect the warnings instead of stopping at the first
my ($records, $failures) = (0, 0);
while (my $record = $batch->next()) {
  for my $w ($record->warnings()) {
    print "record $records: $w\n";
    ++$failures;
  }
  my @shown = map {
    $_->is_control_field() ? $_->tag() : $_->tag() . ':' . scalar(my @s = $_->subfields())
  } $record->fields();
  my $line = join(' ', @shown);
  my $want = $expected[$records] // '<none>';
  if ($line ne $want) {
    print "record $records: read   $line\n            expected $want\n";
    ++$failures;
  }
  ++$records;
}
for my $w ($batch->warnings()) {
  print "reader: $w\n";
  ++$failures;
}
if ($records != $count) {
  print "read $records records, expected $count\n";
  ++$failures;
}
print "MARC::Record read $records records, $failures failures\n";
exit($failures == 0 ? 0 : 1);
