/*
 * Holds the help window's nine fixed question-and-answer pairs for the catering screen. OpenHelp
 * walks the array with a range-for and hands each pair to the help window in array order, so the
 * order here is the order the couple reads. The strings are literals, so their pointers stay valid
 * for the whole run and nothing needs freeing. Inside an answer, "\r\n\r\n" separates paragraphs
 * and a single "\r\n" separates the lines of a list, such as the list of guest letters.
 */
#include "catering/CateringHelp.h"

// The size 9 is written both here and in the extern declaration in the header, and the two must
// agree. With fewer initialisers, the leftover pairs would hold null pointers and still be passed
// to the help window. The answers describe what the guest chooser shows: the four move buttons
// 'All>>', '>', '<' and '<<All', and the letters c, r, e, m, d and v in the same order as the
// chooser's letter table. If those buttons or letters change, this text needs the same change.
const CCateringHelpPair kCateringHelp[9] = {
    {"How do I add an item to my catering plan?",
     "Click the 'Add a catering item'. In the box that appears, give your item a name (for example 'Three course "
     "meal' or 'Champagne for the toast') and choose how it is charged in the 'Charged' drop-down: per head, per "
     "table, per glass, per bottle, per unit or as a one off cost. Complete the rest of the form and click "
     "'Accept'.\r\n\r\nRead on below for more about each way of charging an item."},
    {"What is the simplest way to specify my catering details?",
     "When you add a catering item to your catering plan, you can specify whether the item will be per head, per "
     "glass, per table, etc.\r\n\r\nIf you already know what an item will cost in total, the simplest choice is "
     "the 'Charged' type 'One Off Cost'. For example, if you have agreed a price for a bottle of wine on every "
     "table, just enter it as one cost.\r\n\r\nThe 'Per Head' and 'Per Table' types have advantages of their "
     "own: your totals follow your guest list and your seating plan as they change."},
    {"How do I create a 'Per Head' item?",
     "Click the 'Add a catering item' icon.\r\n\r\nChoose 'Per Head' in the 'Charged' drop-down, and two boxes "
     "of guests appear. The left box lists all the guests attending your reception, and the right box lists the "
     "guests included in this item. Both are in surname order.\r\n\r\nUse the buttons 'All>>', '>', '<' and "
     "'<<All' to move guests between the boxes: '>' includes the guest you have chosen in the left box, and "
     "'All>>' includes everyone."},
    {"When creating a 'Per Head' item, can I move more than one guest at a time?",
     "Yes. You can select multiple guests by clicking once on each guest that you wish to move from one box to "
     "another. If you accidentally select a guest, click the guest again to deselect them. Once you have "
     "multiple guests selected, click the '>' button to include them in this catering item."},
    {"What are the benefits of specifying that an item is 'Per Head'?",
     "If you have included a guest in your per head list that subsequently cannot attend your wedding, changing "
     "their invitation status to 'declined' in your guest list will remove them from the catering item.\r\n\r\n"
     "Orvanta remembers that guest, so if their status is later set back to accepted, they are added back to the "
     "item automatically."},
    {"When I add a 'Per Head' item, there are some letters that appear at the right hand side of each guest in "
     "the list. What are these?",
     "The letters give you extra feedback about each guest as follows:\r\n\r\n"
     "c - the guest is a child.\r\n"
     "r - the guest is invited to the reception.\r\n"
     "e - the guest is invited to the evening reception.\r\n"
     "m - the guest has already been assigned to a meal. If you see an 'm' in the right-hand box, the guest is in "
     "two meal options.\r\n"
     "d - the guest has special dietary needs; hover over the letter to read a description.\r\n"
     "v - the guest is a vegetarian."},
    {"How do meal options work?",
     "The easiest way to explain Orvanta's meal options is by way of example:\r\n\r\n"
     "Suppose your reception has a set meal with a standard option and a vegetarian option, and a few guests "
     "have special requirements. To add the meal for your adult vegetarians, add a 'Per Head' item, filter the "
     "left box to show the vegetarians, and move across those without a 'c'. Then choose 'Main meal vegetarian "
     "<adult>' in the drop-down labelled 'If this item is a main meal, specify here', and click 'Accept'.\r\n\r\n"
     "Do the same for each of your other meal options. The meal key of the seating plan then shows each guest's "
     "meal in its own colour."},
    {"How do I create a 'Per Table' item?",
     "Click the 'Add a catering item' icon.\r\n\r\nChoose 'Per Table' in the 'Charged' drop-down, and give the "
     "number of items on each table and the price of each item. If you prefer, you can treat all the items on a "
     "table as one block and price it as a single item."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears "
     "choose a location to save the text file."},
};
