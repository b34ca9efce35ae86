/*
 * Holds the seating plan help window's thirteen question-and-answer pairs as CHelpText entries,
 * each a question followed by its answer, with \r\n\r\n splitting an answer into paragraphs. The
 * answers name the screen's tool buttons and mouse actions, such as the add table icon, 'Zoom out'
 * and 'Center View'.
 */
#include "seating/SeatingPlanHelp.h"

// The count is part of the array's type, so adding or removing an entry means changing 13 here and
// in the header's extern declaration together; a shorter brace list value-initializes the trailing
// entries, and a longer one does not compile.
const std::array<CHelpText, 13> kSeatingPlanHelp = {{
    {"Can you tell me more about the Seating Plan form?",
     "Your seating plan allows you to place and arrange tables on a floor plan, and move guests from table to table "
     "until you are happy with the layout.\r\n\r\n"
     "Listed to the right of the floor plan are the guests that have been marked in your guest list as attending "
     "your reception."},
    {"How do I add a table to my seating plan?",
     "Click the add table icon.\r\n\r\n"
     "In the pop-up box that appears, enter a name for the table and its dimensions. A table 3 units wide has 3 "
     "potential seating positions along its top side and 3 along its bottom side.\r\n\r\n"
     "When you click 'Accept', a square that represents your new table will follow the mouse around the floor "
     "plan.\r\n\r\n"
     "Move the square to the desired place and click the left mouse button once to place your table."},
    {"How do I reposition a table?",
     "Hover the mouse cursor over the center of one of your tables. The cursor should change to a four way "
     "cross.\r\n\r\n"
     "Click and hold the left mouse button. Move the mouse to reposition the table. When you are happy with the new "
     "position, release the left mouse button to place the table."},
    {"How do I resize a table?",
     "Hover the mouse cursor over one of the edges of a table. The cursor will change to a two headed arrow.\r\n\r\n"
     "Click and hold the left mouse button. Move the mouse to resize the table. When you are happy with the new "
     "dimensions, release the left mouse button to place the table."},
    {"There are diamonds around each table. What do they do?",
     "When you add a table, a series of empty diamonds are created around the table. Each diamond represents a "
     "potential seat in which you can place a guest."},
    {"How do I add a guest to a table?",
     "On the right hand side of the screen is a list of guests that are attending your reception.\r\n\r\n"
     "To the left of each guest's name is a diamond icon. Click and hold the left mouse button over the diamond, "
     "move it into an empty diamond around one of your tables, then release the left mouse button to place the "
     "guest in that seat."},
    {"How do I remove a guest from a table?",
     "To remove a guest from a table, left click and hold the left mouse button over the diamond that represents a "
     "seated guest. While continuing to hold the left mouse button, move the diamond into the Guest List pool on "
     "the right side of the screen (anywhere will do) and release the left mouse button."},
    {"How do I move a guest from one seat to another?",
     "Left click and hold the left mouse button over the diamond that represents a seated guest. While continuing "
     "to hold the left mouse button, move the diamond into another seat (either an empty seat or a filled seat to "
     "switch the positions of two guests)."},
    {"I'd like to get a wider view of my seating plan. How do I do this?",
     "Click the 'Zoom out' icon to see a wider view. Click the same icon to zoom back in again."},
    {"I need more space. How do I make my floor plan bigger?",
     "The floor plan is actually infinite. Left click the arrows on the edges of the seating plan to scroll to an "
     "empty area.\r\n\r\n"
     "Note: If you become disoriented, click the 'Center View' icon at the top of the screen."},
    {"One of my guests is not in my guest list. Where have they gone?",
     "The guest list on the right hand side shows only those guests that you have marked in your guest list as "
     "attending your reception and requiring a seat. To change this information for a guest, go to your guest list "
     "and edit the guest."},
    {"What is the meal key at the bottom of the screen?",
     "When you set up your catering plan in Orvanta (Big Events->Reception->Catering), you can specify which guests "
     "will be having which meal option. On your reception floor plan, each guest's chosen meal option is indicated "
     "by the color of the diamond that represents the guest."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears choose "
     "a location to save the text file."},
}};
