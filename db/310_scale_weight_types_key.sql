-- The weighing types offered at a scale belong to that scale: they cannot name a scale that does
-- not exist, and they go with the scale when it is deleted.
alter table SCALE_WEIGHT_TYPES add constraint FK_SCALE_WEIGHT_TYPES_SCALE
    foreign key (ID_SCALE) references SCALES (ID) on delete cascade;
