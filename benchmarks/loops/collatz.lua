-- Twin of collatz.kivs: the Collatz sequences of the numbers up to 20,000.
plus, meilleur, total = 0, 0, 0
for n = 1, 20000 do
  local v, pas = n, 0
  repeat
    if v % 2 == 0 then v = v // 2 else v = v * 3 + 1 end
    pas = pas + 1
  until v <= 1
  total = total + pas
  if pas > plus then plus, meilleur = pas, n end
end
print("plus=" .. string.format("%d", plus))
print("meilleur=" .. string.format("%d", meilleur))
print("total=" .. string.format("%d", total))
