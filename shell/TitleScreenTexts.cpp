// The texts of the title screen's paint: what is new in this version,
// shown once after an update, and the tips of the day.

#include "shell/TitleScreenTexts.h"

// The array's size is fixed by WHATS_NEW_COUNT, so an entry added here must also raise that count
// or the build fails. Two entries share the title "Bug Fix", so titles do not pick out one entry.
const CWhatsNew WHATS_NEW[WHATS_NEW_COUNT] = {
    {"Quicker Product Start",
     "Our servers have been upgraded, which will cause Orvanta to start more quickly each day."},
    {"Tip of the Day",
     "Every day, Orvanta will give you a piece of advice on planning your wedding."},
    {"Upgraded Forum",
     "Our internet forum has been upgraded and relaunched. Click the 'Forum' link on the homepage to "
     "participate."},
    {"Bug Fix",
     "When running a search in the supplier's directory, clicking the 'Add supplier to address book' link "
     "now correctly adds the supplier's telephone number to the address book entry."},
    {"Bug Fix",
     "Service music form now scrolls correctly."},
};

// There are exactly 32 entries, matching TIPS_OF_THE_DAY. An extra entry fails the build, and a
// missing one would leave a null pointer at the end. A tip spanning several paragraphs separates
// them with carriage-return and line-feed pairs.
const char* const TIPS_OF_THE_DAY_TEXT[TIPS_OF_THE_DAY] = {
    "Did you know: You can quickly change a value in your budget by left clicking in the 'Budget', "
    "'Cost' or 'Paid' columns.",
    "Did you know: If you add an email address to a guest in your guest list, you can send an email by "
    "clicking on the email address.",
    "Did you know: You can quickly change the invitation status of a guest on the guest list page by "
    "holding the shift key, and left clicking the current invitation status.",
    "If you are doing your own makeup, don't accidentally leave your makeup kit in your car overnight. "
    "If it's a hot day it will melt!!!",
    "Be careful about ordering a 4-tier sponge cake. The icing on the bottom tier can start to crack "
    "from the weight of the upper 3 tiers.",
    "If you have invited anyone with any disabilities to your wedding, don't forget to make sure that "
    "the venue and catering staff are aware of their needs.",
    "It might be your last night of 'freedom', but don't blow your big day by drinking heavily the night "
    "before. Arrange a celebration at least 48 hours before your wedding day",
    "If the bride or groom is nervous about making a speech, just remember that on this particular day, "
    "the guests will indulge whatever you have to say - so just have fun.",
    "Finalize your speeches four weeks in advance, and use the spare time to round them off. If you are "
    "speaking after other speakers make sure that you have back up anecdotes or jokes, just in case a "
    "previous speaker steals your thunder - it happens more often than you would think",
    "During the speeches, don't forget to thank your guests for coming to your wedding. A lot of them "
    "may have travelled a very long way to be here.",
    "Don't choose black underwear with a white dress. If the sun is blazing during your wedding, the "
    "camera may pick up more than you are expecting.",
    "Leaving your own reception early can feel like a slap in the face to your guests. Try to arrange "
    "leaving for your honeymoon until either late in the evening, or the next day.",
    "Try and seat your older guests away from the speakers. They will typically want to socialize with "
    "family and friends, and be away from the center of the buzz.",
    "It is all too common for the bride to end up with skin tones that do not suit her, or feel right to "
    "her. Have at least one session with your beautician before the big event.",
    "Make sure you weigh a single invitation before applying postage. Invitations can sometimes sneak "
    "over the minimum postage and be returned rubber stamped.",
    "Guest List: You can instantly adjust the invitation status of any guest by holding the 'Shift' key "
    "and clicking the invitation status icon to the left of the guest's name.",
    "There are many shortcut keys built into the Orvanta.\r\n\r\nThe up and down arrow keys move the "
    "highlight between items. The space key will bring up the edit window of any highlighted "
    "item.\r\n\r\nThe delete key removes the highlighted item. The return key will expand an unexpanded "
    "item.",
    "If you are ordering unprinted invitations, order 25 extra - it is cheaper to order a few more now "
    "that a single batch later on.\r\n\r\nOrder extra envelopes as well to allow for mistakes.",
    "It can be a nice idea to celebrate your first anniversary with a piece of your wedding cake. Wrap "
    "the top layer in plastic wrap, and then aluminum foil. Don't just use aluminum foil, as it can "
    "leave the cake with a metallic taste.\r\n\r\nTo keep a good flavour, store the cake in the back of "
    "the freezer where the temperature is constant.",
    "Delegate, delegate, delegate. Get the groom to arrange the tuxedos, book the honeymoon, purchase "
    "the rings and reserve the wedding night suite.\r\n\r\nInvite your family or bridesmaids over to "
    "help with the invitations and make favors - but treat them a bit of lunch while they are there.",
    "Don't get overly anxious about having the perfect wedding. Every wedding suffers mini-mishaps. "
    "Little mishaps make your wedding day unique and these are often the things most fondly remembered "
    "by the bride and groom.",
    "Try and set your wedding date to a time when everyone is likely to be available. Avoid national "
    "holidays and days when trips are usually taken.",
    "Most couples submit a list of song requests to the DJ. Consider also submitting a list of songs "
    "that you would prefer the DJ not play.",
    "Every bride tries on her dress before the big day. However, the men often feel that a tux is just a "
    "tux, and don their outfit the morning of the big day - sometimes to find a surprise lurking. Two "
    "left shoes, enormous slacks, etc.\r\n\r\nPolitely insist that the groomsmen try their outfits on "
    "just once the day that the outfit arrives. It can save a great deal of trouble later on.",
    "If you are planning an outdoor wedding, include a large tent or marquee in case of sudden downpours.",
    "If sending out directions to the wedding, do a quick test run of the last five miles of approach to "
    "make sure that the directions tie up with the roads. Give as much detail as possible, naming any "
    "structures that your guests may pass ('turn right at the Old Crow pub' is better than 'take the "
    "third road on the right').",
    "Before the service, ban anything that can stain, like wine, fruit juice or dark lipstick from any "
    "room in which you may be wearing your dress.",
    "Wedding costs can start to run away with you. It is important to keep track of how much you are "
    "spending. Consider ordering a separate credit card to make your wedding purchases.",
    "When addressing your invitations try and avoid writing 'and guest' wherever possible. If you are "
    "unsure of partner's names, make a quick phone call to find out. They will be touched that you want "
    "to know.",
    "It is easy to be caught out by hidden charges at your reception. Make sure you ask your caterer if "
    "there are any other charges that haven't been discussed, such as corkage, serving fees, or napkin "
    "fees.",
    "On her wedding day, every bride wants to feel that she is the only bride in the world. When making "
    "enquiries with reception venues, ask whether the venue host more than a single wedding "
    "concurrently.\r\n\r\nWhen a venue hosts more than one wedding at a time, mix ups can happen, "
    "including gifts going astray and guests drifting from one reception to the other (a concern if you "
    "are having an open bar).",
    "Did you know: Hard drives can malfunction, causing data to be lost. Back up your wedding plan to CD "
    "regularly.\r\n\r\nTo do this, click the 'Load Save' icon on the homepage. Then click the 'Back Up' "
    "button. This will save your wedding plan as a single file that ends in the letters '.mdb'. Locate "
    "this file on your hard drive and burn it to a CD.",
};
