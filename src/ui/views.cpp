namespace zarnok {}
