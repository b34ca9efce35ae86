-- Rows the shipped plan database starts with. No code inserts them; the
-- screens read and update them. Applied once, in one transaction, by the
-- build step that makes Corvelle.mdb. Statements end with ";" at a line end.

-- Settings: '9999' marks a value the user has not given yet.
INSERT INTO Settings (Type, Name, Value1) VALUES ('TITLE', 'TitleScreenEntered', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('TITLE', 'Feedback', '9999');
INSERT INTO Settings (Type, Name, Value1, Value2, Value3) VALUES ('TITLE', 'WeddingPlanStartDate', '9999', '9999', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('WEDDING', 'Country', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('WEDDING', 'Currency', '9999');
INSERT INTO Settings (Type, Name, Value1, Value2, Value3) VALUES ('WEDDING', 'WeddingDate', '9999', '9999', '9999');
INSERT INTO Settings (Type, Name, Value1, Value2, Value3) VALUES ('WEDDING', 'ProvisionalWeddingDate', '9999', '9999', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('WEDDING', 'ServiceLocation', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('WEDDING', 'ServiceConductedBy', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('WEDDING', 'Bride', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('WEDDING', 'Groom', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('USER', 'Name', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('USER', 'Role', '9999');
INSERT INTO Settings (Type, Name, Value1, Value2, Value3) VALUES ('HONEYMOON', 'HoneymoonStartDate', '9999', '9999', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('HONEYMOON', 'HoneymoonDuration', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('HONEYMOON', 'HoneymoonLocation', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('CHECKLIST', 'CheckListEntered', '9999');
-- The budget screen shows the overall budget as it stands; 0 until a budget is made.
INSERT INTO Settings (Type, Name, Value1) VALUES ('COSTS', 'OverallBudget', '0');
INSERT INTO Settings (Type, Name, Value1) VALUES ('COSTS', 'BudgetScreenEntered', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('COSTS', 'ViewMode', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('VOWS', 'VowsSelected', 'Hers');
INSERT INTO Settings (Type, Name, Value1) VALUES ('VOWS', 'VowsBeenInBefore', '9999');
INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', 'Reminders', 'Yes');
INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', 'Birthdays', 'Yes');

-- Tutorial stages: 0 offers a screen's tutorial, 1 shows its first-visit
-- notice. The guest list reads the last of its rows, so its stage row comes
-- after its add-family row.
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('GuestList', 'FirstAddFamily', 'Yes');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('GuestList', 'HelpStage', '0');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('DietaryRequirements', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('WeddingParty', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('CheckList', 'HelpStage', '0');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Summary', 'SummaryHelp', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Budget', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Catering', 'HelpStage', '0');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('AddCateringItem', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('SeatingPlan', 'HelpStage', '0');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('AddTable', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('ServiceMusic', 'HelpStage', '0');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('ReceptionMusic', 'HelpStage', '0');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('ServiceMusicAddSong', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('ReceptionMusicAddSong', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('OrderOfService', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Vows', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('ReceptionItinerary', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('HoneymoonItinerary', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Advertising', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('ExternalDocs', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('AddressBook', 'HelpStage', '1');
INSERT INTO Help (FormName, HelpName, ShowHelp) VALUES ('Article', 'HelpStage', '1');

-- Start-up failures are counted in the form's row; no row, no count.
INSERT INTO CrashLog (CrashForm, NumCrashes, LastDescription, History1, History2) VALUES ('Splash', 0, '', '', '');

-- The one row of usage counters; every counter starts at its default, 0.
INSERT INTO Hits (ID, MinutesUsed) VALUES (1, 0);

-- The wedding party's fixed groups, in print order. The couple are group 1
-- of their side.
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (1, 'The Bride', 0);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (2, 'Mother of the Bride', 1);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (3, 'Father of the Bride', 2);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (4, 'Matron of Honour', 3);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (5, 'Bridesmaids', 4);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (6, 'Page Boy', 5);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (7, 'Flower Girl', 6);
INSERT INTO WeddingPartyBrideGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (8, 'Other Party Members', 7);
INSERT INTO WeddingPartyGroomGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (1, 'The Groom', 0);
INSERT INTO WeddingPartyGroomGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (2, 'Mother of the Groom', 1);
INSERT INTO WeddingPartyGroomGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (3, 'Father of the Groom', 2);
INSERT INTO WeddingPartyGroomGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (4, 'The Best Man', 3);
INSERT INTO WeddingPartyGroomGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (5, 'Groom''s Men', 4);
INSERT INTO WeddingPartyGroomGuestsCategories (ID, WeddingPartyGuestCategoryTitle, MyIndex) VALUES (6, 'Other Party Members', 5);

-- The sample family of the guest-list tutorial.
INSERT INTO Families (ID, FamilyName, Address1, Address2, Address3, County, Postcode, Phone) VALUES (1, 'Sample', '1 Sample Street', '', 'Sampleton', 'Sampleshire', '', '');
INSERT INTO Guests (FamilyID, Title, FirstName, LastName, Child, Vegetarian, InvitationStatus, Service, Reception, EveningReception, SeatingRequired) VALUES (1, 'Mr', 'John', 'Sample', 'No', 'No', 'Unsent', 'Yes', 'Yes', 'Yes', 'Yes');
INSERT INTO Guests (FamilyID, Title, FirstName, LastName, Child, Vegetarian, InvitationStatus, Service, Reception, EveningReception, SeatingRequired) VALUES (1, 'Mrs', 'Jane', 'Sample', 'No', 'No', 'Unsent', 'Yes', 'Yes', 'Yes', 'Yes');

-- A few dietary categories to start with, no guests in them yet.
INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Vegetarians', 0);
INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Vegans', 1);
INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Diabetics', 2);
INSERT INTO DietaryCategories (Title, MyIndex) VALUES ('Nut Allergies', 3);

-- The music headings offered at first; the tutorials name 'Bride arrives'
-- and 'Disco Songs'.
INSERT INTO ServiceMusicSongCategories (Title, MyIndex) VALUES ('Guests arrive', 0);
INSERT INTO ServiceMusicSongCategories (Title, MyIndex) VALUES ('Bride arrives', 1);
INSERT INTO ServiceMusicSongCategories (Title, MyIndex) VALUES ('Service Hymns', 2);
INSERT INTO ServiceMusicSongCategories (Title, MyIndex) VALUES ('Signing of the register', 3);
INSERT INTO ServiceMusicSongCategories (Title, MyIndex) VALUES ('Bride and groom leave', 4);
INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('Guests arrive', 0);
INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('The first dance', 1);
INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('Disco Songs', 2);
INSERT INTO ReceptionMusicSongCategories (Title, MyIndex) VALUES ('Last dance', 3);

-- The address book's 'dummy' entry, which its first-visit help points at.
INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Address2, Address3, State, Zip, Country, Phone, Email, Website, MyIndex) VALUES ('Sample Flowers Ltd', 'Florist', '2 Sample Street', '', 'Sampleton', 'Sampleshire', '', '', '', 'info@example.com', 'http://www.example.com', 0);

-- The guest list reads each family's guests by FamilyID.
CREATE INDEX GuestsByFamily ON Guests (FamilyID);
