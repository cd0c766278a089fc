-- Written last: a database carries this marker only when every script before it ran.
insert into DB_SCHEMA (SCHEMA_NAME, SCHEMA_VERSION) values ('ORTAVEL', 1);
