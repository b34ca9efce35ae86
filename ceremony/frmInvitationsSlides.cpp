// The invitation advice's texts: the introduction and the twelve slides.

#include "ceremony/frmInvitationsSlides.h"

namespace {

// Sample wording shown on slides 1, 11 and 12. Each "\n" ends one line of the card and no line
// carries end punctuation, as slide 2 advises.
const char* const FULL_FORMAL = "Mr. and Mrs. Robert Ashworth\n"
                                "request the honour of your presence\n"
                                "at the marriage of their daughter\n"
                                "Emily Jane\n"
                                "to\n"
                                "Mr. Daniel Thomas Fairley\n"
                                "on Saturday, the twelfth of June\n"
                                "two thousand and twenty-seven\n"
                                "at three o'clock in the afternoon\n"
                                "Saint Mary's Church\n"
                                "Fourteen Church Lane\n"
                                "Little Haddon, Oxfordshire";

// Sample wording shared by slides 2 and 3. It differs from FULL_FORMAL in the names it uses.
const char* const MIDDLE_NAME = "Mr. and Mrs. Robert James Ashworth\n"
                                "request the honour of your presence\n"
                                "at the marriage of their daughter\n"
                                "Emily Jane\n"
                                "to\n"
                                "Mr. Thomas Edward Blake\n"
                                "on Saturday, the twelfth of June\n"
                                "two thousand and twenty-seven\n"
                                "at three o'clock in the afternoon\n"
                                "Saint Mary's Church\n"
                                "Fourteen Church Lane\n"
                                "Little Haddon, Oxfordshire";

// Sample wording shared by slides 4 and 5. It uses the "pleasure of your company" phrasing and
// stops after the names, with no date or place lines.
const char* const SHORT_FORM = "Mr. and Mrs. Robert Ashworth\n"
                               "request the pleasure of your company\n"
                               "at the marriage of their daughter\n"
                               "Emily Jane\n"
                               "to\n"
                               "Mr. Daniel Thomas Fairley";

// Slides in the order they are shown. Entry 0 is slide 1, since InvitationSlide subtracts one.
// Consecutive slides may point at the same wording, so the card stays the same while only the
// advice changes. The array size is fixed by INVITATION_SLIDE_COUNT, so adding a slide means
// raising that constant as well. Too many entries will not compile.
const CInvitationSlide SLIDES[INVITATION_SLIDE_COUNT] = {
    {FULL_FORMAL,
     "All words should be spelled in full, including days and dates. Write the year and the hour in words too, "
     "and give every proper noun a capital letter. Titles such as Mr. and Mrs. are the only abbreviations."},
    {MIDDLE_NAME,
     "Do not abbreviate middle names. Either write a middle name in full or leave it out altogether.\n\n"
     "Leave out punctuation at the ends of lines: the line breaks do its work."},
    {MIDDLE_NAME,
     "Use the phrase 'Request the honour of your presence' for a wedding taking place in a house of worship. "
     "The traditional British spellings 'honour' and 'favour' are still preferred on formal invitations."},
    {SHORT_FORM,
     "Use the phrase 'Request the pleasure of your company' if the wedding is to take place in any "
     "building/location that is not considered a house of worship. A hotel, a garden or a registry office are such "
     "places."},
    {SHORT_FORM,
     "If the parents of the bride are issuing the invitation, it is commonplace to use only the daughter's first "
     "name, but the groom's full name."},
    {"Mr. and Mrs. Peter Fairley\n"
     "request the pleasure of your company\n"
     "at the marriage of\n"
     "Miss Emily Jane Ashworth\n"
     "to their son\n"
     "Mr. Daniel Thomas Fairley",
     "If the parents of the groom are issuing the invitation, it is commonplace to use the surnames of both the "
     "bride and the groom. That way the guests know both families."},
    {"Miss Emily Jane Ashworth\n"
     "and\n"
     "Mr. Daniel Thomas Fairley\n"
     "request the honour of your presence\n"
     "at their marriage",
     "If the bride and groom are issuing the invitation, use the surnames of both the bride and the groom. "
     "The bride's name is written first."},
    {"Sarah Louise Henderson\n"
     "Mark Andrew Henderson\n"
     "Claire Elizabeth Henderson\n"
     "request the honour of your presence\n"
     "at the marriage of their mother\n"
     "Mrs. Margaret Anne Henderson\n"
     "to\n"
     "Major Richard John Coles",
     "If adult children are issuing the invitation include the full names of the children (usually oldest to "
     "youngest)."},
    {"Mr. Robert Ashworth\n"
     "Mrs. Helen Ashworth\n"
     "request the pleasure of your company\n"
     "at the marriage of their daughter\n"
     "Emily Jane\n"
     "to\n"
     "Mr. Daniel Thomas Fairley",
     "If the parents issuing the invitation are divorced, include their names in full on separate lines. The "
     "mother's name goes below the father's."},
    {"Mr. and Mrs. Graham Turner\n"
     "request the pleasure of your company\n"
     "at the marriage of Mrs. Turner's daughter\n"
     "Emily Jane Ashworth\n"
     "to\n"
     "Mr. Daniel Thomas Fairley",
     "If one of the couple issuing the invitation is a stepparent, reference the relationship using 'Mr/Mrs "
     "[Parent's name]'s son/daughter'."},
    {FULL_FORMAL,
     "It is considered socially incorrect to write 'no children' on the invitation. Address the invitation only "
     "to those who are invited; if children are welcome, name them on the envelope."},
    {FULL_FORMAL,
     "Mail the invitations six weeks before the date of the wedding. Say nothing of your gift list on the "
     "invitation itself: guests will ask, or you can enclose the details on a separate card."},
};

} // namespace

// Defined outside the anonymous namespace, unlike the slide texts. Because the header's extern
// declaration is included first, this namespace-scope const pointer gets external linkage instead
// of the internal linkage a const would otherwise have. "\n\n" separates its two paragraphs.
const char* const INVITATIONS_INTRODUCTION =
    "There are a great many etiquettes surrounding the 'right way' to set out your wedding invitations. Remember "
    "that your wedding is your own celebration, and your invitations set its tone from the moment your guests "
    "open them.\n\n"
    "If you are planning a traditional service, you may wish to follow the guidelines below to the letter. "
    "Otherwise, pick and choose among them, or write a wording of your own.";

// Returns a reference into the static SLIDES array, so it stays valid for the whole program.
// Out-of-range numbers are clamped rather than rejected. For example, 0 or a negative number gives
// slide 1, and 13 gives slide 12.
const CInvitationSlide& InvitationSlide(int slide)
{
    if (slide < 1)
        slide = 1;
    if (slide > INVITATION_SLIDE_COUNT)
        slide = INVITATION_SLIDE_COUNT;
    // Converts the 1-based slide number into the 0-based array index, so slide 12 reads
    // SLIDES[11].
    return SLIDES[slide - 1];
}
