/* A probe library without EnumUsbID: a DLL needs one object. */
int ProbeFixtureWithoutEnumUsbId(void) {
    return 0;
}
