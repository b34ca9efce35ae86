// The two music screens' tables: layout, wording, tutorial and help.

#include "ceremony/CMusicTwin.h"

#include "ceremony/CPlannerHelp.h"

#include <iterator>

namespace {

// Answers and questions that both help lists share word for word.
const char* const HELP_ADD_HEADING =
    "Click the 'Add a new heading' icon and enter the name for the heading in the pop-up box that appears.";
const char* const HELP_ADD_SONG = "Highlight the heading by left clicking its name, then click the 'Add song to "
                                  "heading' icon and enter a song name into the pop-up box that appears.";
const char* const HELP_LINK_QUESTION =
    "There is an icon that says 'Link a music file from your computer'. How do I use this?";
const char* const HELP_LINK_ANSWER =
    "Each song in your list can be linked to a music file stored on your computer, so that you can play the song "
    "with a single click from within Orvanta. This is a handy way of reminding yourself how a song goes when you "
    "are choosing between several.\r\n\r\n"
    "To link a file, highlight a song by left clicking it, then click the 'Link a music file from your computer' "
    "icon and locate the music file in the browse box that appears. A musical note will then show to the left of "
    "the song. Click the note at any time to play the file.";
const char* const HELP_RELATE_QUESTION = "How do song headings and songs relate to each other?";

// Six pairs. SERVICE_MUSIC takes its help count from std::size, so adding or removing a pair needs
// no other change.
const CPlannerHelpPair SERVICE_HELP[] = {
    {HELP_RELATE_QUESTION,
     "Think of a heading as a category in which you can place songs. A heading may hold just one song, for "
     "example \"The walk down the aisle\", or it may hold several, for example \"Service Hymns\".\r\n\r\n"
     "A heading can also hold all the songs you are considering for one part of the ceremony. Add each candidate "
     "to the heading, listen to them, and delete the ones you decide against until only your final choice is "
     "left."},
    {"How do I add a new heading?", HELP_ADD_HEADING},
    {"How do I add a song to a heading?", HELP_ADD_SONG},
    {HELP_LINK_QUESTION, HELP_LINK_ANSWER},
    {"I have clicked the 'Listen to some sample music' button, but a blank page appears. What happened?",
     "The 'Listen to some sample music' button launches your internet browser and opens a web page on our web "
     "site where you can download music to listen to. You must be connected to the internet to visit this web "
     "page."},
    {PRINT_TO_TEXT_FILE_QUESTION, PRINT_TO_TEXT_FILE_ANSWER},
};

// Five pairs: the service pairs without the sample-music question, with reception wording in the
// first answer.
const CPlannerHelpPair RECEPTION_HELP[] = {
    {HELP_RELATE_QUESTION,
     "Think of a heading as a category in which you can place songs. A heading may hold just one song, for "
     "example \"The first dance\", or it may hold several, for example \"Disco Songs\".\r\n\r\n"
     "A heading can also hold all the songs you are considering for one part of the reception. Add each "
     "candidate to the heading, listen to them, and delete the ones you decide against until only your final "
     "choice is left."},
    {"How do I add a new heading?", HELP_ADD_HEADING},
    {"How do I add a song to a heading?", HELP_ADD_SONG},
    {HELP_LINK_QUESTION, HELP_LINK_ANSWER},
    {PRINT_TO_TEXT_FILE_QUESTION, PRINT_TO_TEXT_FILE_ANSWER},
};

} // namespace

// Values follow CMusicTwin's field order. Headings fold, and a click on the 'no songs' row does
// not select the heading; that row uses strip 1. The heading block runs from 37 to 37 + 461 = 498,
// with its frame from 36 to 498. Song rows run from 60 to 60 + 433 = 493, with their frame from 59
// to 493. The hit row runs from 57 over 484 to 541. The sample link is 195 x 22 at (308, 44) and
// has hover looks.
const CMusicTwin SERVICE_MUSIC = {
    "Service",
    false,
    "SERVICEMUSIC",
    "SERVICEMENU",
    "PlanServiceMusic",
    "ServiceMusic",
    "SERVICE MUSIC",
    "Service Music",
    290,
    299,
    325,
    "Print Service Music",
    "Print Service Music To Text File",
    "SERVICEMUSIC",
    true,
    false,
    "No songs in this heading. Click the heading, then click the 'Add song to heading' icon.",
    {37, 461, 46, 3, 60, 433, 65, 59, 493, 46, 36, 498, 461, 57, 484, 1},
    {959, 308, 44, 195, 22, true},
    "Welcome to the Service Music screen.\r\n\r\n"
    "Here you can plan the songs, hymns and music of your wedding service: what plays as your guests arrive, "
    "as the bride walks down the aisle, during the signing of the register and as you leave as a married "
    "couple.\r\n\r\n"
    "The entries already in the list, such as 'Bride arrives', are headings. To add a song to a heading, click "
    "the heading, then click the 'Add song to heading' icon. If a heading does not suit your service, edit it or "
    "delete it, and add headings of your own.",
    "By way of demonstration, let's add a song to the heading 'Bride arrives'. Close this window then left click "
    "on the heading 'Bride arrives.'",
    "Click on the 'Add Song to Heading' icon at the top of the screen (second main icon form left).\r\n\r\n"
    "[Close this help box first]",
    "Remember - you can add your own headings and place as many songs in them as you wish.\r\n\r\n"
    "Headings can be put in the order of your service with the 'Move Up' and 'Move Down' icons, and so can the "
    "songs within a heading.\r\n\r\n"
    "Not sure what to choose? Click the 'Listen to some sample music' button to hear some ideas.\r\n\r\n"
    "If you need more help, click the yellow 'Help' icon at the top of the screen.",
    280,
    SERVICE_HELP,
    static_cast<int>(std::size(SERVICE_HELP)),
    "The 'Add Song' pop-up form let's you add any song to the chosen heading.\r\n\r\n"
    "Close this help box, then type the title of a song you would like to hear at your service, for example "
    "'The Wedding March', and click 'Accept'. Don't worry, you can delete it later.",
};

// The fourth divider and both print buttons sit one pixel further right (291, 300, 326), and the
// stage 6 height is 270 against 280. Headings don't fold, and a click on 'no songs' selects the
// heading; that row uses strip 5. The list sits 20 further left and is wider: the block runs from
// 17 to 17 + 486 = 503 with its frame from 16 to 503, and song rows run from 40 to 40 + 461 = 501
// with their frame from 39 to 501. The hit block is 503 wide, and the hit row, from 40 over 501,
// ends at 541 like the service one.
const CMusicTwin RECEPTION_MUSIC = {
    "Reception",
    true,
    "RECEPTIONMUSIC",
    "RECEPTIONMENU",
    "PlanReceptionMusic",
    "ReceptionMusic",
    "RECEPTION MUSIC",
    "Reception Music",
    291,
    300,
    326,
    "Print Reception Music List",
    "Print Reception Music List To Text File",
    "RECEPTIONMUSIC",
    false,
    true,
    "No songs in this heading. Click the heading then click the 'Add song to heading' icon.",
    {17, 486, 26, 2, 40, 461, 45, 39, 501, 26, 16, 503, 503, 40, 501, 5},
    // As wide as the service screen's link and ending where it does: the
    // words need the width, and a narrower button clips them.
    {730, 308, 43, 195, 23, false},
    "Welcome to the Reception Music screen.\r\n\r\n"
    "Here you can plan the music of your reception: the songs for your guests' arrival, your first dance, the "
    "disco and the last dance of the night.\r\n\r\n"
    "The entries already in the list, such as 'Disco Songs', are headings. To add a song to a heading, click the "
    "heading, then click the 'Add song to heading' icon. If a heading does not suit your reception, edit it or "
    "delete it, and add headings of your own.",
    "By way of demonstration, let's add a song to the heading 'Disco Songs'. Close this window then left click on "
    "the heading 'Disco Songs'.",
    "Again, close this box, then click on the 'Add song to heading' icon at the top of the screen.",
    "Remember - you can add your own headings and place as many songs in them as you wish.\r\n\r\n"
    "Headings can be put in the order of your reception with the 'Move Up' and 'Move Down' icons, and so can the "
    "songs within a heading.\r\n\r\n"
    "If you need more help, click the yellow 'Help' icon at the top of the screen.",
    270,
    RECEPTION_HELP,
    static_cast<int>(std::size(RECEPTION_HELP)),
    "The 'Add Song' pop-up form let's you add any song to the chosen heading.\r\n\r\n"
    "Close this help box, then type the title of a song you would like to hear at your reception, for example "
    "'The Birdie Song', and click 'Accept'. Don't worry, you can delete it later.",
};
