-- Rows the shipped accounts database starts with, applied by the build step
-- that makes Accounts.mdb. Statements end with ";" at a line end.

-- The one settings row; every write to it is an UPDATE without a condition.
-- The download dates are sent with the first downloads' queries: an early
-- date asks for everything.
INSERT INTO Settings (GeographyLastUpdatedYear, GeographyLastUpdatedMonth, GeographyLastUpdatedDay, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay, DefaultCountrySelection, DefaultInnerCountrySelection, DefaultCountyStateSelection, Version) VALUES (2000, 1, 1, 2000, 1, 1, 0, 0, 0, '');

-- The countries of the country chooser; their ids are the ones the chooser
-- stores as the default country.
INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (1, 'United States', '', '', 'Yes', 2000, 1, 1);
INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (2, 'Canada', '', '', 'Yes', 2000, 1, 1);
INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (3, 'Australia', '', '', 'Yes', 2000, 1, 1);
INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (4, 'New Zealand', '', '', 'Yes', 2000, 1, 1);
INSERT INTO Countries (ID, Name, InnerCountryName, CountyStateName, Active, LastUpdatedYear, LastUpdatedMonth, LastUpdatedDay) VALUES (5, 'United Kingdom', '', '', 'Yes', 2000, 1, 1);
